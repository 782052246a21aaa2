// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_run.h"
#include "windows_path.h"

#include <thread>

namespace {

// The tests' arguments and paths are UTF-8.
std::wstring wide(const std::string& utf8) { return widePath(utf8).value_or(std::wstring()); }

// One argument as CommandLineToArgvW reads it back: quoted, its quotes and
// the backslashes before them escaped.
void appendQuoted(std::wstring& line, const std::wstring& argument)
{
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows, so the run is held back until the next
        // character is known. One backslash before a quote becomes 1 * 2 + 1 = 3, then the quote;
        // one before a letter stays one.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

// Blocks until the last write end of the pipe is closed, so two pipes need two threads to be read
// at once.
void drain(HANDLE pipe, std::string& into)
{
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        into.append(buffer, got);
}

} // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder, const std::string& input)
{
    // TRUE makes both ends of each pipe inheritable; the parent's ends are taken out again below.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE inRead, inWrite, outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&inRead, &inWrite, &inherited, 0) || !CreatePipe(&outRead, &outWrite, &inherited, 0) ||
        !CreatePipe(&errRead, &errWrite, &inherited, 0))
        return {};
    // The child inherits only its ends.
    for (const HANDLE own : {inWrite, outRead, errRead})
        SetHandleInformation(own, HANDLE_FLAG_INHERIT, 0);
    std::wstring line;
    // The program comes first, as the child's argv[0].
    appendQuoted(line, wide(program));
    for (const std::string& argument : arguments) {
        line += L' ';
        appendQuoted(line, wide(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION child{};
    const std::wstring programPath = wide(program);
    const std::wstring folderPath = wide(folder);
    // The command line goes in as line.data() because CreateProcessW may write into that buffer.
    // The TRUE lets the child inherit the pipe handles.
    const bool started = CreateProcessW(programPath.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        folderPath.c_str(), &startup, &child);
    // Closed whether or not the child started: while the parent held a write end, the drains would
    // not see the pipe end.
    for (const HANDLE theirs : {inRead, outWrite, errWrite})
        CloseHandle(theirs);
    ProgramRun run;
    if (started) {
        // Errors are read on a thread of their own, so a child that fills that pipe is not stuck
        // while this thread writes input or reads output.
        std::thread errors([&] { drain(errRead, run.err); });
        DWORD written = 0;
        if (!input.empty())
            WriteFile(inWrite, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
        // Ends the child's input before its output is drained; a child reading to end of file
        // would otherwise wait for ever.
        CloseHandle(inWrite);
        drain(outRead, run.out);
        // The thread writes into run.err by reference, so it must finish before run is returned.
        errors.join();
        WaitForSingleObject(child.hProcess, INFINITE);
        DWORD status = 0;
        if (GetExitCodeProcess(child.hProcess, &status))
            run.status = static_cast<int>(status);
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
    } else {
        CloseHandle(inWrite);
    }
    CloseHandle(outRead);
    CloseHandle(errRead);
    return run;
}
