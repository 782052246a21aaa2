// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_move.h"

bool sameFile(const std::string& a, const std::string& b)
{
    const std::optional<FileIdentity> first = fileIdentity(a);
    return first && first == fileIdentity(b);
}
