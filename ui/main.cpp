// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "command_line.h"

#include <QFileInfo>

#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = QFileInfo(arguments.value(0)).fileName();
    switch (earlyAction(arguments)) {
    case CommandLine::Action::Help:
        print(stdout, helpText(program));
        return 0;
    case CommandLine::Action::Version:
        print(stdout, versionText());
        return 0;
    default:
        break;
    }

    Application app(argc, argv);
    const CommandLine line = parseCommandLine(QCoreApplication::arguments());
    if (line.action == CommandLine::Action::Misuse) {
        print(stderr, program + QStringLiteral(" : ") + line.problem + u'\n' + usageText(program));
        return 2;
    }
    return runMainWindow(app, line.file);
}
