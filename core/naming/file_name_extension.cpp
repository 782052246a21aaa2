// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name_extension.h"

SplitFileName splitExtension(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return {fileName, {}};
    return {fileName.substr(0, dot), fileName.substr(dot)};
}
