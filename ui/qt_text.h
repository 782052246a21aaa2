// SPDX-License-Identifier: GPL-3.0-or-later
// The window's edge: the program's texts (cp1252 bytes) and paths (UTF-8)
// become Qt strings here, and Qt strings become them again.
#pragma once

#include <QString>

#include <string>
#include <string_view>

QString fromCp1252(std::string_view bytes);
// A character that cp1252 cannot hold becomes "?".
std::string toCp1252(const QString& text);

QString fromUtf8Path(const std::string& path);
std::string toUtf8Path(const QString& path);
