// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "code_page.h"
#include "command_line.h"
#include "qt_text.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// False when the text did not reach the stream whole (a full disk, a closed pipe).
bool print(std::FILE* stream, const QString& text)
{
    return std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = QFileInfo(arguments.value(0)).fileName();
    switch (earlyAction(arguments)) {
    case CommandLine::Action::Help:
        return print(stdout, helpText(program)) ? 0 : 1;
    case CommandLine::Action::Version:
        return print(stdout, versionText()) ? 0 : 1;
    default:
        break;
    }

    Application app(argc, argv);
    const CommandLine line = parseCommandLine(QCoreApplication::arguments());
    if (line.action == CommandLine::Action::Misuse) {
        print(stderr, program + QStringLiteral(" : ") + line.problem + u'\n' + usageText(program));
        return 2;
    }
    setCodePageInForce(codePageToUse(line));
    return runMainWindow(app, line.file.isEmpty() ? std::string() : toNativePath(QFileInfo(line.file).absoluteFilePath()));
}
