// SPDX-License-Identifier: GPL-3.0-or-later
// A file's modification time read and set by the system's own calls, apart
// from the file layer that the tests check.
#pragma once

#include "file_layer.h"

#include <ostream>
#include <string>

FileTime modificationTimeOf(const std::string& path);
void setModificationTimeOf(const std::string& path, const FileTime& time);

// A time long past, with every digit of its fraction that the system keeps.
FileTime pastTime();

std::ostream& operator<<(std::ostream& out, const FileTime& time);
