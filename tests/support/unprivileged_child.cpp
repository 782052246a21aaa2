// SPDX-License-Identifier: GPL-3.0-or-later
#include "unprivileged_child.h"

#include <sys/wait.h>
#include <unistd.h>

bool asUnprivilegedUser(const std::function<bool()>& check)
{
    constexpr uid_t nobody = 65534;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(99);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
