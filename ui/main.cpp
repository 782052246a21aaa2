#include "application.h"
#include "command_line.h"

#include <QFileInfo>

#include <cstdio>

namespace {

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = QFileInfo(arguments.value(0)).fileName();
    switch (EarlyAction(arguments)) {
    case CommandLine::Action::Help:
        Print(stdout, HelpText(program));
        return 0;
    case CommandLine::Action::Version:
        Print(stdout, VersionText());
        return 0;
    default:
        break;
    }

    Application app(argc, argv);
    const CommandLine line = ParseCommandLine(QCoreApplication::arguments());
    if (line.action == CommandLine::Action::Misuse) {
        Print(stderr, program + QStringLiteral(" : ") + line.problem + u'\n' + UsageText(program));
        return 2;
    }
    return RunMainWindow(app, line.file);
}
