#include "command_line.h"

#include <QCommandLineParser>

namespace {

const QCommandLineOption kHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption kVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});

void AddOptions(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(kHelp);
    parser.addOption(kVersion);
}

CommandLine::Action AskedFor(const QCommandLineParser& parser)
{
    if (parser.isSet(kHelp))
        return CommandLine::Action::Help;
    if (parser.isSet(kVersion))
        return CommandLine::Action::Version;
    return CommandLine::Action::Run;
}

} // namespace

CommandLine::Action EarlyAction(const QStringList& arguments)
{
    QCommandLineParser parser;
    AddOptions(parser);
    parser.parse(arguments); // what it does not know is looked at later
    return AskedFor(parser);
}

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    AddOptions(parser);
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Misuse;
        const QString name = parser.unknownOptionNames().value(0);
        line.problem = QStringLiteral("Option inconnue : %1%2").arg(name.size() == 1 ? u"-" : u"--", name);
        return line;
    }
    line.action = AskedFor(parser);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Misuse;
        line.problem = QStringLiteral("Un seul fichier à la fois.");
    } else if (!files.isEmpty()) {
        line.file = files.constFirst();
    }
    return line;
}

QString UsageText(const QString& program)
{
    return QStringLiteral("Utilisation : %1 [--help] [--version] [FICHIER.mp3]\n").arg(program);
}

QString HelpText(const QString& program)
{
    return UsageText(program) +
           QStringLiteral("\n"
                          "Lit et modifie le tag ID3v1 d'un fichier MP3.\n"
                          "\n"
                          "Arguments :\n"
                          "  FICHIER.mp3    le fichier à ouvrir au démarrage\n"
                          "\n"
                          "Options :\n"
                          "  -h, --help     affiche cette aide\n"
                          "  -v, --version  affiche la version du programme\n");
}

QString VersionText() { return QStringLiteral("Tagueur %1\n").arg(QStringLiteral(TAGUEUR_VERSION)); }
