// SPDX-License-Identifier: GPL-3.0-or-later
// What tagueur-cli says, in French: its help, its usage errors and what it
// says of each file. The texts of the core's errors and of the fields'
// rules are the window's own (error_text, cell_refusal_text, fill_note_text,
// command_line_words).
#pragma once

#include "cell_rules.h"
#include "id3v2_mapped_frames.h"

#include <QString>

#include <string>
#include <string_view>

namespace cliTexts {

QString usage(const QString& program);
QString help(const QString& program);
QString version();

QString unknownFormat(std::string_view value);
QString missingCommand();
QString unknownCommand(std::string_view command);
QString optionOfOtherCommand(std::string_view option, std::string_view command);
QString optionsTogether(std::string_view first, std::string_view second);
QString removeAlone();
QString nothingToChange();
// A pattern of --tags-from-name or --rename that cannot be used, and why.
QString refusedPattern(std::string_view option, const QString& why);
QString emptyArgument();
QString noFile();
QString tooManyToNumber(std::size_t files);

// The option that gives the field: "--title".
QString optionOf(Id3v2Text field);
// The field's French name as the text output shows it: "titre".
QString fieldName(Id3v2Text field);
QString refusedValue(Id3v2Text field, const QString& value, CellRefusal refusal);
QString unknownGenre(const QString& value);
// A value that a file's name gives through --tags-from-name.
QString refusedNameValue(Id3v2Text field, const QString& value, CellRefusal refusal);
QString noNameMatch();
// The new name's line in a dry run: "nom".
QString nameLabel();
// A rename of --rename refused: the new name, and why (another file named).
QString renameRefused(const QString& newName, const QString& why);
// After renames refused before anything was done.
QString nothingRenamed();
// After renames that failed once the tags were written, all taken back.
QString renamesUndone();
// Where a file stays when its way back was refused too.
QString staysAt(const QString& name);
QString nameChangedMeanwhile();
QString truncateHint();

// A file's name as it shows: "�" in place of a byte that is no character.
QString shownPath(const std::string& path);
QString folderRefused();
QString commentBesideTrack();
QString keptDateRefused();
QString changedMeanwhile();
QString noId3v2Tag();
QString noTagToRemove();
QString tagRemoved();
QString noTag();
QString nothingChanges();
// « value », or (vide) for an empty one.
QString quotedValue(const QString& value);

} // namespace cliTexts
