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

// Shows an exception's message, as errorText says it, in the error box.
void showException(Interactions& interactions, const std::exception& error, const CodePage& page);
