// SPDX-License-Identifier: GPL-3.0-or-later
// The window's edge: the program's texts (bytes in the code page in force)
// and paths (UTF-8) become Qt strings here, and Qt strings become them again.
#pragma once

#include <QString>

#include <string>
#include <string_view>

QString fromCodePage(std::string_view bytes);
// A character that the page cannot hold becomes "?".
std::string toCodePage(const QString& text);

QString fromUtf8Path(const std::string& path);
std::string toUtf8Path(const QString& path);
