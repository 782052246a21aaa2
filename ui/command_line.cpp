// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>

namespace {

const QCommandLineOption kHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption kVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});

void addOptions(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(kHelp);
    parser.addOption(kVersion);
}

CommandLine::Action askedFor(const QCommandLineParser& parser)
{
    if (parser.isSet(kHelp))
        return CommandLine::Action::Help;
    if (parser.isSet(kVersion))
        return CommandLine::Action::Version;
    return CommandLine::Action::Run;
}

} // namespace

CommandLine::Action earlyAction(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    parser.parse(arguments); // what it does not know is looked at later
    return askedFor(parser);
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Misuse;
        const QString name = parser.unknownOptionNames().value(0);
        line.problem = QStringLiteral("Option inconnue : %1%2").arg(name.size() == 1 ? u"-" : u"--", name);
        return line;
    }
    line.action = askedFor(parser);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Misuse;
        line.problem = QStringLiteral("Un seul fichier à la fois.");
    } else if (!files.isEmpty()) {
        line.file = files.constFirst();
    }
    return line;
}

QString usageText(const QString& program)
{
    return QStringLiteral("Utilisation : %1 [--help] [--version] [FICHIER.mp3]\n").arg(program);
}

QString helpText(const QString& program)
{
    return usageText(program) +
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

QString versionText() { return QStringLiteral("Tagueur %1\n").arg(QStringLiteral(TAGUEUR_VERSION)); }
