// SPDX-License-Identifier: GPL-3.0-or-later
// What the error box says for a failure.
#pragma once

#include "code_page.h"

#include <QString>

#include <exception>

class Interactions;

// The error box's text: a final "." unless the message is empty or ends in a
// character whose code is at most that of ".".
QString withFinalPeriod(const QString& message);

// What the user reads for an I/O error code of the file layer.
QString ioErrorText(int code);

// An exception's message: the core's errors carry codes and values, which
// are said here in French, a text as bytes in page; a DesktopError's is
// desktop text already.
QString errorText(const std::exception& error, const CodePage& page);

// Shows an exception's message in the error box.
void showException(Interactions& interactions, const std::exception& error, const CodePage& page);
