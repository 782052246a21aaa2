// SPDX-License-Identifier: GPL-3.0-or-later
// How a call on a remembered list's file ended.
#pragma once

#include "list_file_error.h"

#include <functional>
#include <optional>

// The failure it threw; nullopt when it did not throw.
inline std::optional<ListFileError::Failure> failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ListFileError& e) {
        return e.failure();
    }
    return std::nullopt;
}
