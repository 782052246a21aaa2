// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "code_page.h"

#include <QCommandLineParser>
#include <QUrl>

namespace {

const QCommandLineOption kHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption kVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
const QCommandLineOption kCodePage(QStringLiteral("code-page"), {}, QStringLiteral("N"));

void addOptions(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(kHelp);
    parser.addOption(kVersion);
    parser.addOption(kCodePage);
}

CommandLine::Action askedFor(const QCommandLineParser& parser)
{
    if (parser.isSet(kHelp))
        return CommandLine::Action::Help;
    if (parser.isSet(kVersion))
        return CommandLine::Action::Version;
    return CommandLine::Action::Run;
}

// The option as the user typed it: the first argument before "--" that
// starts with "-" and that the parser did not know.
QString typedOption(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (argument.startsWith(u'-') && argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1) == name)
            return argument;
    }
    return name;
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
        line.problem = QStringLiteral("Option inconnue : %1 (après « -- », un argument est un fichier)")
                           .arg(typedOption(arguments, parser.unknownOptionNames().value(0)));
        return line;
    }
    line.action = askedFor(parser);
    if (parser.isSet(kCodePage)) {
        bool number = false;
        const int page = parser.value(kCodePage).toInt(&number);
        if (!number || !isSupportedCodePage(page)) {
            QStringList supported;
            for (const int p : kSupportedCodePages)
                supported << QString::number(p);
            line.action = CommandLine::Action::Misuse;
            line.problem = QStringLiteral("Page de code non prise en charge : %1 (pages possibles : %2)")
                               .arg(parser.value(kCodePage), supported.join(QStringLiteral(", ")));
            return line;
        }
        line.codePage = page;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.action = CommandLine::Action::Misuse;
        line.problem = QStringLiteral("Un seul fichier à la fois.");
    } else if (!files.isEmpty()) {
        line.file = files.constFirst();
        // What some launchers pass: a file: URL, taken for its path.
        const QUrl url(line.file);
        if (url.scheme() == QLatin1String("file")) {
            const std::optional<QString> path = localFilePath(url);
            if (!path) {
                line.action = CommandLine::Action::Misuse;
                line.problem = QStringLiteral("Seuls les fichiers de cet ordinateur s'ouvrent : %1").arg(line.file);
            }
            line.file = path.value_or(QString());
        }
    }
    return line;
}

int codePageToUse(const CommandLine& line) { return line.codePage.value_or(systemCodePage()); }

QString usageText(const QString& program)
{
    return QStringLiteral("Utilisation : %1 [--help] [--version] [--code-page=N] [--] [FICHIER.mp3]\n").arg(program);
}

QString helpText(const QString& program)
{
    return usageText(program) +
           QStringLiteral("\n"
                          "Lit et modifie le tag ID3v1 d'un fichier MP3.\n"
                          "\n"
                          "Arguments :\n"
                          "  FICHIER.mp3    le fichier à ouvrir au démarrage, ou son URL file:\n"
                          "\n"
                          "Options :\n"
                          "  -h, --help     affiche cette aide\n"
                          "  -v, --version  affiche la version du programme\n"
                          "  --code-page=N  lit et écrit les tags et les listes dans la page de code\n"
                          "                 Windows N (1250, 1251, 1252, 1253, 1254 ou 1257), pour un\n"
                          "                 tag écrit sur un autre système ; par défaut, celle de la\n"
                          "                 langue de l'utilisateur\n"
                          "  --             termine les options : ce qui suit est un fichier\n");
}

std::optional<QString> localFilePath(const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    if (url.host() == QLatin1String("localhost")) {
        QUrl here = url;
        here.setHost({});
        return here.toLocalFile();
    }
    if (!url.host().isEmpty())
        return std::nullopt;
    return url.toLocalFile();
}

QString versionText() { return QStringLiteral("Tagueur %1\n").arg(QStringLiteral(TAGUEUR_VERSION)); }
