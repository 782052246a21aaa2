// SPDX-License-Identifier: GPL-3.0-or-later
// What the error box says for a failure.
#pragma once

#include <QString>

#include <exception>

class Interactions;

// The error box's text: a final "." unless the message is empty or ends in a
// character whose code is at most that of ".".
QString withFinalPeriod(const QString& message);

// An exception's message: the core's are bytes in the code page in force, a
// DesktopError's is desktop text.
QString errorText(const std::exception& error);

// Shows an exception's message in the error box.
void showException(Interactions& interactions, const std::exception& error);
