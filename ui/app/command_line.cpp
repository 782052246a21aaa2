// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "code_page.h"
#include "command_line_words.h"
#include "file_url.h"
#include "qt_text.h"

#include <string_view>

namespace {

struct QtOption {
    std::string_view name;
    bool takesValue;
};

// The options Qt 6 takes out of argv itself, as "-name" or "--name". A value
// may also follow "=", as Qt itself allows only for -style, -stylesheet and
// -qmljsdebugger: Qt is handed the option and its value apart, the form it
// reads for them all.
constexpr QtOption kQtOptions[] = {
    {"qmljsdebugger", true},
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"testability", false},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
#ifndef _WIN32
    // The X11 platform's own, and the older names of -qwindow… that Qt
    // keeps there.
    {"display", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
    {"geometry", true},
    {"title", true},
    {"icon", true},
#endif
};

const QtOption* qtOption(std::string_view name)
{
    for (const QtOption& option : kQtOptions) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

QString shown(std::string_view argument) { return fromNativePath(std::string(argument)); }

// The file an argument names, or why it names none.
struct NamedFile {
    std::string path;
    QString problem;
};

NamedFile namedFile(const std::string& argument)
{
    if (argument.empty())
        return {{}, QStringLiteral("Un argument vide ne nomme aucun fichier.")};
    // What some launchers pass: a file: URL, taken for its path.
    const std::optional<FileUrl> url = parseFileUrl(argument);
    if (!url)
        return {argument, {}};
    if (!url->local)
        return {{}, QStringLiteral("Seuls les fichiers de cet ordinateur s'ouvrent : %1").arg(shown(argument))};
    if (url->path.empty())
        return {{}, QStringLiteral("L'argument « %1 » ne nomme aucun fichier.").arg(shown(argument))};
    return {url->path, {}};
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    // Qt needs a program name, even when the system gave none.
    line.qtArguments.push_back(arguments.empty() ? std::string("tagueur") : arguments.front());
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    const auto misuse = [&line](const QString& problem) {
        if (line.problem.isEmpty())
            line.problem = problem;
    };

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::string_view body = std::string_view(argument).substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        const std::string_view typedName = std::string_view(argument).substr(0, argument.size() - body.size() + name.size());

        const QtOption* qt = qtOption(name);
        const bool takesValue = name == "code-page" || (qt && qt->takesValue);
        if (equals != std::string_view::npos && !takesValue) {
            misuse(unknownOptionText(argument));
            continue;
        }
        if (name == "h" || name == "help") {
            help = true;
            continue;
        }
        if (name == "v" || name == "version") {
            version = true;
            continue;
        }
        if (!qt && !takesValue) {
            misuse(unknownOptionText(argument));
            continue;
        }
        if (!takesValue) {
            line.qtArguments.push_back(argument);
            continue;
        }
        // The value follows "=" or is the next argument; "--" is never one,
        // since what follows it is a file.
        std::string_view value;
        if (equals != std::string_view::npos)
            value = body.substr(equals + 1);
        else if (i + 1 < arguments.size() && arguments[i + 1] != "--")
            value = arguments[++i];
        if (value.empty()) {
            misuse(missingValueText(typedName));
            continue;
        }
        if (qt) {
            line.qtArguments.push_back(std::string(1, '-').append(name));
            line.qtArguments.emplace_back(value);
        } else if (const std::optional<int> page = codePageNumber(value)) {
            line.codePage = page;
        } else {
            misuse(unsupportedCodePageText(value));
        }
    }

    for (const std::string& file : files) {
        const NamedFile named = namedFile(file);
        if (named.problem.isEmpty())
            line.files.push_back(named.path);
        else
            misuse(named.problem);
    }

    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (!line.problem.isEmpty())
        line.action = CommandLine::Action::Misuse;
    if (line.action != CommandLine::Action::Run)
        line.files.clear();
    return line;
}

int codePageToUse(const CommandLine& line) { return line.codePage.value_or(systemCodePage()); }

QString usageText(const QString& program)
{
    return QStringLiteral("Utilisation : %1 [--help] [--version] [--code-page=N] [--] [FICHIER.mp3…]\n").arg(program);
}

QString helpText(const QString& program)
{
    return usageText(program) +
           QStringLiteral("\n"
                          "Lit et modifie le tag ID3v1 d'un fichier MP3.\n"
                          "\n"
                          "Arguments :\n"
                          "  FICHIER.mp3    le fichier à ouvrir au démarrage, ou son URL file: ; plusieurs\n"
                          "                 fichiers s'ouvrent ensemble dans la fenêtre du dossier du\n"
                          "                 premier, ceux des autres dossiers laissés de côté\n"
                          "\n"
                          "Options :\n"
                          "  -h, --help     affiche cette aide\n"
                          "  -v, --version  affiche la version du programme\n"
                          "  --code-page=N  lit et écrit les tags et les listes dans la page de code\n"
                          "                 Windows N (1250, 1251, 1252, 1253, 1254 ou 1257), pour un\n"
                          "                 tag écrit sur un autre système ; par défaut, celle de la\n"
                          "                 langue de l'utilisateur\n"
                          "  --             termine les options : ce qui suit est un fichier\n"
                          "\n"
                          "Les options propres à Qt (-platform, -style…) se donnent avant « -- ».\n");
}

QString versionText() { return QStringLiteral("Tagueur %1\n").arg(QStringLiteral(TAGUEUR_VERSION)); }
