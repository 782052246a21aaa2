// SPDX-License-Identifier: GPL-3.0-or-later
#include "unprivileged_scope.h"

#include <cstdlib>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

UnprivilegedScope::UnprivilegedScope()
{
    if (::geteuid() != 0)
        return;
    if (::setegid(kNobody) != 0)
        std::abort();
    if (::seteuid(kNobody) != 0)
        std::abort();
    active_ = true;
}

UnprivilegedScope::~UnprivilegedScope()
{
    // A test process left without root would fail every later test in ways
    // that say nothing of the cause.
    if (active_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
        std::abort();
}
