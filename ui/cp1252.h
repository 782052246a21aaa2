// The one crossing between the program's texts (cp1252 bytes) and Qt's.
#pragma once

#include <QString>
#include <string>

// Byte for byte; the five bytes cp1252 leaves undefined become the C1
// characters of the same value, as Windows does.
QString FromCp1252(const std::string& bytes);

// The inverse; a character cp1252 cannot hold becomes "?".
std::string ToCp1252(const QString& text);
