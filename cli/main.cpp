// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_command_line.h"
#include "cli_texts.h"
#include "code_page.h"
#include "console_output.h"
#include "field_values.h"
#include "file_arguments.h"
#include "program_arguments.h"
#include "qt_text.h"
#include "set_command.h"
#include "show_command.h"
#include "standard_stream.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// Turns the command line into one run of show or set, and its outcome into an exit status: 0 for
// success, 1 when a file or the output failed, 2 for misuse. Help, version and a misused line end
// in the switch, before a code page or a list of files is made. Set also checks its values and the
// count of files first, so that misuse is told before a file is changed.
constexpr int kSomeFileFailed = 1;
constexpr int kUsageError = 2;

// As the user types it: a Windows shell finds the .exe by itself.
QString programName(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return QStringLiteral("tagueur-cli");
    const QFileInfo file(fromNativePath(arguments.front()));
#ifdef _WIN32
    if (file.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0)
        return file.completeBaseName();
#endif
    return file.fileName();
}

int misuse(const QString& program, const QString& problem)
{
    tellError(problem);
    writeError(cliTexts::usage(program));
    return kUsageError;
}

} // namespace

int main(int argc, char** argv)
{
    prepareStandardStreams();
    std::vector<std::string> arguments = programArguments(argc, argv);
    // Taken before the arguments are moved into the parser, which leaves nothing to read here.
    const QString program = programName(arguments);
    CliCommandLine line = parseCliCommandLine(std::move(arguments));
    switch (line.action) {
    case CliCommandLine::Action::Help:
        return writeOut(cliTexts::help(program)) ? 0 : kSomeFileFailed;
    case CliCommandLine::Action::Version:
        return writeOut(cliTexts::version()) ? 0 : kSomeFileFailed;
    case CliCommandLine::Action::Misuse:
        return misuse(program, line.problem);
    case CliCommandLine::Action::Show:
    case CliCommandLine::Action::Set:
        break;
    }

    const CodePage page(line.codePage.value_or(systemCodePage()));
    if (line.action == CliCommandLine::Action::Show) {
        ShowCommand show(line.format, page);
        const bool allShown = show.run(FileArguments(std::move(line.files), line.recursive));
        // The flush stands first so that it runs even when a file failed: output still in the
        // buffer can fail here, and that gives 1 too.
        return std::fflush(stdout) == 0 && allShown ? 0 : kSomeFileFailed;
    }
    // Every value is checked, and the files named, before the first is touched.
    FieldValues values = checkFieldValues(line.set, page);
    if (!values.problem.isEmpty())
        return misuse(program, values.problem);
    const FileArguments files(std::move(line.files), line.recursive);
    // A file's number is its place plus one in a std::uint8_t: a 256th file would wrap to 0.
    if (line.set.number && files.size() > 255)
        return misuse(program, cliTexts::tooManyToNumber(files.size()));
    SetCommand set(line.set, std::move(values), page);
    const bool allDone = set.run(files);
    return std::fflush(stdout) == 0 && allDone ? 0 : kSomeFileFailed;
}
