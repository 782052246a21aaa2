// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "code_page.h"
#include "command_line.h"
#include "early_messages.h"
#include "program_arguments.h"
#include "qt_text.h"

#include <QFileInfo>

int main(int argc, char** argv)
{
    // The whole line is read before Qt is: Qt would connect to the display
    // first, and take its options even after "--".
    const std::vector<std::string> arguments = programArguments(argc, argv);
    const CommandLine line = parseCommandLine(arguments);
    const QString programPath = fromNativePath(line.qtArguments.front());
    const QString program = QFileInfo(programPath).fileName();
    const QString title = applicationTitle(programPath);
    switch (line.action) {
    case CommandLine::Action::Help:
        return tellOnOutput(title, helpText(program)) ? 0 : 1;
    case CommandLine::Action::Version:
        return tellOnOutput(title, versionText()) ? 0 : 1;
    case CommandLine::Action::Misuse:
        tellUsageError(title, program + QStringLiteral(" : ") + line.problem + u'\n' + usageText(program));
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    const CodePage page(codePageToUse(line));
    // Qt keeps argc and argv for the application's lifetime.
    std::vector<std::string> qtArguments;
    for (const std::string& argument : line.qtArguments)
        qtArguments.push_back(argumentForQt(argument));
    std::vector<char*> qtArgv;
    for (std::string& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());
    Application app(qtArgc, qtArgv.data(), page);
    std::vector<std::string> files;
    for (const std::string& file : line.files)
        files.push_back(absolutePath(file));
    return runMainWindow(app, files);
}
