// SPDX-License-Identifier: GPL-3.0-or-later
// What tagueur-cli writes for people and scripts: UTF-8 on standard output,
// and each error, with the program's name, on standard error (on a Windows
// console, the same as wide text).
#pragma once

#include <QString>

#include <string_view>

bool writeOut(std::string_view utf8);
bool writeOut(const QString& text);
void writeError(const QString& text);
// "tagueur-cli : " and the message, one line.
void tellError(const QString& message);
// The same for a file: its name, then why.
void tellFileError(const QString& path, const QString& message);
