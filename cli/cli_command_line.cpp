// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_command_line.h"

#include "cli_texts.h"
#include "command_line_words.h"
#include "pattern_problem_text.h"
#include "qt_text.h"

#include <algorithm>
#include <string_view>
#include <variant>

namespace {

struct ValueOption {
    std::string_view name;
    std::optional<Id3v2Text> field;
};

constexpr ValueOption kValueOptions[] = {
    {"code-page", std::nullopt},
    {"format", std::nullopt},
    {"title", Id3v2Text::Title},
    {"artist", Id3v2Text::Artist},
    {"album", Id3v2Text::Album},
    {"year", Id3v2Text::Year},
    {"comment", Id3v2Text::Comment},
    {"genre", Id3v2Text::Genre},
    {"track", Id3v2Text::Track},
    {"tags-from-name", std::nullopt},
    {"rename", std::nullopt},
};

const ValueOption* valueOption(std::string_view name)
{
    for (const ValueOption& option : kValueOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

// The flags of set, each with where it goes.
bool* setFlag(SetRequest& set, std::string_view name)
{
    if (name == "truncate")
        return &set.truncate;
    if (name == "number")
        return &set.number;
    if (name == "from-id3v2")
        return &set.fromId3v2;
    if (name == "remove")
        return &set.remove;
    if (name == "also-id3v2")
        return &set.alsoId3v2;
    if (name == "dry-run")
        return &set.dryRun;
    if (name == "keep-date")
        return &set.keepDate;
    return nullptr;
}

std::optional<ShowFormat> formatNamed(std::string_view name)
{
    if (name == "text")
        return ShowFormat::Text;
    if (name == "tsv")
        return ShowFormat::Tsv;
    if (name == "json")
        return ShowFormat::Json;
    return std::nullopt;
}

bool changesAnything(const SetRequest& set)
{
    for (const std::optional<std::string>& value : set.values)
        if (value)
            return true;
    return set.number || set.fromId3v2 || set.remove || set.namePattern || set.renamePattern;
}

// The pattern, or why it cannot be used; names: it reads names into fields.
std::variant<FileNamePattern, QString> patternOf(std::string_view option, const std::string& given, bool readsNames)
{
    const std::string utf8 = fromNativePath(given).toStdString();
    std::variant<FileNamePattern, PatternProblem> parsed = FileNamePattern::parse(utf8);
    std::optional<PatternProblem> problem;
    if (const PatternProblem* refused = std::get_if<PatternProblem>(&parsed))
        problem = *refused;
    else if (readsNames)
        problem = std::get<FileNamePattern>(parsed).matchingProblem();
    if (problem)
        return cliTexts::refusedPattern(option, patternProblemText(*problem, utf8));
    return std::get<FileNamePattern>(std::move(parsed));
}

} // namespace

CliCommandLine parseCliCommandLine(std::vector<std::string> arguments)
{
    CliCommandLine line;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::optional<std::string> command;
    std::vector<std::string> setOnly; // the options of set met, as typed
    std::vector<std::string> showOnly;
    // The files are gathered at the front of the arguments, where the words
    // already read were: thousands of names are then held once.
    std::size_t fileCount = 0;
    QString problem;
    const auto misuse = [&problem](const QString& text) {
        if (problem.isEmpty())
            problem = text;
    };

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            if (!command && !optionsEnded)
                command = argument;
            else
                arguments[fileCount++] = std::move(arguments[i]);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            if (!command)
                misuse(cliTexts::missingCommand());
            continue;
        }
        const std::string_view body = std::string_view(argument).substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        const std::string typedName = argument.substr(0, argument.size() - body.size() + name.size());
        const ValueOption* valued = valueOption(name);
        if (!valued) {
            if (equals != std::string_view::npos) {
                misuse(unknownOptionText(argument));
            } else if (name == "h" || name == "help") {
                help = true;
            } else if (name == "v" || name == "version") {
                version = true;
            } else if (name == "recursive") {
                line.recursive = true;
            } else if (bool* flag = setFlag(line.set, name)) {
                *flag = true;
                setOnly.push_back(argument);
            } else {
                misuse(unknownOptionText(argument));
            }
            continue;
        }
        // The value follows "=" or is the next argument; "--" is never one,
        // since what follows it is a file.
        std::optional<std::string> value;
        if (equals != std::string_view::npos)
            value = std::string(body.substr(equals + 1));
        else if (i + 1 < arguments.size() && arguments[i + 1] != "--")
            value = arguments[++i];
        if (!value || (!valued->field && value->empty())) {
            misuse(missingValueText(typedName));
            continue;
        }
        if (valued->field) {
            line.set.values[static_cast<std::size_t>(*valued->field)] = std::move(*value);
            setOnly.push_back(typedName);
        } else if (name == "tags-from-name" || name == "rename") {
            const bool readsNames = name == "tags-from-name";
            std::variant<FileNamePattern, QString> pattern = patternOf(typedName, *value, readsNames);
            if (const QString* refused = std::get_if<QString>(&pattern))
                misuse(*refused);
            else
                (readsNames ? line.set.namePattern : line.set.renamePattern) = std::get<FileNamePattern>(pattern);
            setOnly.push_back(typedName);
        } else if (name == "format") {
            if (const std::optional<ShowFormat> format = formatNamed(*value))
                line.format = *format;
            else
                misuse(cliTexts::unknownFormat(*value));
            showOnly.push_back(typedName);
        } else if (const std::optional<int> page = codePageNumber(*value)) {
            line.codePage = page;
        } else {
            misuse(unsupportedCodePageText(*value));
        }
    }

    if (!help && !version && problem.isEmpty()) {
        if (!command)
            misuse(cliTexts::missingCommand());
        else if (*command == "show")
            line.action = CliCommandLine::Action::Show;
        else if (*command == "set")
            line.action = CliCommandLine::Action::Set;
        else
            misuse(cliTexts::unknownCommand(*command));
    }
    if (line.action == CliCommandLine::Action::Show && !setOnly.empty())
        misuse(cliTexts::optionOfOtherCommand(setOnly.front(), "set"));
    if (line.action == CliCommandLine::Action::Set) {
        if (!showOnly.empty())
            misuse(cliTexts::optionOfOtherCommand(showOnly.front(), "show"));
        else if (!changesAnything(line.set))
            misuse(cliTexts::nothingToChange());
        else if (line.set.number && line.set.value(Id3v2Text::Track))
            misuse(cliTexts::optionsTogether("--number", "--track"));
        else if (line.set.remove && (line.set.fromId3v2 || line.set.number || line.set.alsoId3v2 ||
                                     line.set.namePattern || line.set.renamePattern ||
                                     std::any_of(line.set.values.begin(), line.set.values.end(),
                                                 [](const auto& value) { return value.has_value(); })))
            misuse(cliTexts::removeAlone());
    }
    arguments.resize(fileCount);
    std::vector<std::string>& files = arguments;
    for (const std::string& file : files)
        if (file.empty())
            misuse(cliTexts::emptyArgument());
    if ((line.action == CliCommandLine::Action::Show || line.action == CliCommandLine::Action::Set) && files.empty())
        misuse(cliTexts::noFile());

    if (help)
        line.action = CliCommandLine::Action::Help;
    else if (version)
        line.action = CliCommandLine::Action::Version;
    else if (!problem.isEmpty())
        line.action = CliCommandLine::Action::Misuse;
    line.problem = problem;
    if (line.action == CliCommandLine::Action::Show || line.action == CliCommandLine::Action::Set)
        line.files = std::move(files);
    return line;
}
