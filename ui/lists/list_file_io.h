// SPDX-License-Identifier: GPL-3.0-or-later
// What the user reads when a remembered list's file fails.
#pragma once

#include "desktop_error.h"
#include "list_file_error.h"

// The failure in French, naming the file as the system shows it.
DesktopError toDesktopError(const ListFileError& error);
