// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that the user changed, on their way into the ID3v2 tag: a frame
// that holds more than its ID3v1 field takes the field's text only when the
// user says so. Shared by the one-file session and the folder's batch.
#pragma once

#include "code_page.h"
#include "editing_questions.h"
#include "id3v2_rewrite.h"
#include "id3v2_tag.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Per ID3v2 text, in UTF-8: nullopt where the user changed nothing, empty
// to remove its frames.
using Id3v2Edits = std::array<std::optional<std::string>, kId3v2TextCount>;
// True lets the frame take the field's text.
using LongId3v2TextQuestion = std::function<bool(const EditingQuestions::LongId3v2Text&)>;

// Nullopt when no frame is to change. commentLimit is the comment's width
// beside the track the write gives.
std::optional<Id3v2Changes> askedId3v2Changes(const Id3v2Edits& edits, const Id3v2Texts& frames,
                                              std::size_t commentLimit, const CodePage& page,
                                              const LongId3v2TextQuestion& ask);
// The frames that a write may shorten, read before the question, as the
// fields were: the check before the write sees whether they changed since.
// None for a tag that cannot be read. Throws IoError.
Id3v2Texts framesBeforeWrite(const std::string& path);
// What the track's frame gets: its number, or empty for none.
std::string id3v2TrackText(std::uint8_t track);
// What the genre's frame gets for a genre number in the field, empty for
// none; nullopt for a number that names no genre, which leaves the frame.
std::optional<std::string> id3v2GenreText(const std::string& number);
