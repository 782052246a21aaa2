// SPDX-License-Identifier: GPL-3.0-or-later
// A step that cannot be taken back: the file is no longer as the step left
// it, and putting back what it held before would undo someone else's change.
#pragma once

#include <stdexcept>

class UndoRefused : public std::runtime_error {
public:
    UndoRefused() : std::runtime_error("the file changed since the step") {}
};
