// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_run.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

// Runs a child program with its three standard streams on pipes, feeds it the input, then collects
// output and errors until both pipes end, and reaps it for its status. The drain helper does one
// read per call, because a second could block once poll's data is used up. End of file or a real
// error clears the stream's flag; an interrupted read leaves it set for another round.
void drain(int fd, std::string& into, bool& open)
{
    char buffer[65536];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0)
        into.append(buffer, static_cast<std::size_t>(got));
    else if (got == 0 || errno != EINTR)
        open = false;
}

} // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder, const std::string& input)
{
    // A child that exits before reading its input is no failure of ours.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // The originals must go once duplicated: a child still holding in[1] would never see the
        // end of its own input.
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            ::close(fd);
        // A failed chdir or execv ends in 127, as in a shell; _exit skips the parent's exit
        // handlers copied by fork.
        if (::chdir(folder.c_str()) != 0)
            ::_exit(127);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // Read whole by the child before it writes much: no poll needed.
    for (std::size_t done = 0; done < input.size();) {
        // A write may take part of the input, so done moves by what was accepted; a child that has
        // gone gives -1 and ends the loop.
        const ssize_t written = ::write(in[1], input.data() + done, input.size() - done);
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    ::close(in[1]);
    ProgramRun run;
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        // Rebuilt each round with revents at 0, so an interrupted poll reads nothing and simply
        // tries again.
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        if (outOpen && (fds[0].revents & (POLLIN | POLLHUP)))
            drain(out[0], run.out, outOpen);
        if (errOpen && (fds[1].revents & (POLLIN | POLLHUP)))
            drain(err[0], run.err, errOpen);
    }
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with 3 gives 3; death by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
