// SPDX-License-Identifier: GPL-3.0-or-later
// What the user reads for a failure: the French text of each error type, in
// one table, and a French text for any other exception.
#pragma once

#include "code_page.h"
#include "id3v2_tag.h"
#include "int_conversion.h"
#include "io_error.h"
#include "kept_time_refused.h"
#include "list_file_error.h"
#include "track_number.h"
#include "undo_refused.h"

#include <QString>

#include <exception>

template <class... Errors> struct ErrorTypes {};

// Every error type the core throws; each has its row in error_text.cpp,
// which does not build without it. A type derived from another comes first.
using CoreErrors = ErrorTypes<IoError, ConvertError, TrackRangeError, UndoRefused, KeptTimeRefused, Id3v2TagError,
                              ListFileError>;

// An I/O error code of the file layer, as the user reads it.
QString ioErrorText(int code);

// An exception's message: a core error's codes and values said in French,
// a text as bytes in page; a DesktopError's is desktop text already.
QString errorText(const std::exception& error, const CodePage& page);
