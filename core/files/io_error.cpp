// SPDX-License-Identifier: GPL-3.0-or-later
#include "io_error.h"

IoError::IoError(int code) : std::runtime_error("I/O error " + std::to_string(code)), code_(code) {}
