// SPDX-License-Identifier: GPL-3.0-or-later
// The system's answers to a move, changed for the length of a test: a rename
// that keeps another file refused as some file systems refuse it, links
// refused too, or one move failing part way through a run. Only on POSIX,
// where the calls can be replaced; elsewhere nothing changes.
#pragma once

#ifndef _WIN32
#include "file_move_calls.h"
#endif

#include <cerrno>

enum class Refusing { Nothing, RenameEinval, RenameEnosys, RenameAndLinks };

class RefusedMoves {
public:
    // failingMove counts the moves from 1; the one it names fails with
    // failingErrno, whatever the others do.
    explicit RefusedMoves(Refusing refusing, int failingMove = 0, int failingErrno = EIO)
    {
        refusing_ = refusing;
        moves_ = 0;
        failingMove_ = failingMove;
        failingErrno_ = failingErrno;
#ifndef _WIN32
        fileMoveCalls() = {rename, refusing == Refusing::RenameAndLinks ? refusedLink : systemFileMoveCalls().link};
#endif
    }
    ~RefusedMoves()
    {
#ifndef _WIN32
        fileMoveCalls() = systemFileMoveCalls();
#endif
    }
    RefusedMoves(const RefusedMoves&) = delete;
    RefusedMoves& operator=(const RefusedMoves&) = delete;

private:
#ifndef _WIN32
    static int rename(const char* from, const char* to)
    {
        if (++moves_ == failingMove_)
            return refuse(failingErrno_);
        switch (refusing_) {
        case Refusing::Nothing: return systemFileMoveCalls().renameNoReplace(from, to);
        case Refusing::RenameEnosys: return refuse(ENOSYS);
        case Refusing::RenameEinval:
        case Refusing::RenameAndLinks: break;
        }
        return refuse(EINVAL);
    }
    static int refusedLink(const char*, const char*) { return refuse(EPERM); }
    static int refuse(int err)
    {
        errno = err;
        return -1;
    }
#endif

    inline static Refusing refusing_ = Refusing::Nothing;
    inline static int moves_ = 0;
    inline static int failingMove_ = 0;
    inline static int failingErrno_ = 0;
};
