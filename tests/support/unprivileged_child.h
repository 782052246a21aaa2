// SPDX-License-Identifier: GPL-3.0-or-later
// Root ignores permission bits, so checks of what an ordinary user may do
// run in a child process that has given root up.
#pragma once

#include <functional>

// Runs check as the user nobody when the tests run as root; true when the
// child ended normally and check returned true.
bool asUnprivilegedUser(const std::function<bool()>& check);
