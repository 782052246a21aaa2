// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_arguments.h"

#include "cli_texts.h"
#include "error_text.h"
#include "file_system.h"
#include "folder_order.h"
#include "io_error.h"
#include "path_parts.h"

#include <optional>

std::vector<FileArgument> fileArguments(const std::vector<std::string>& arguments, bool recursive)
{
    std::vector<FileArgument> files;
    std::optional<QCollator> collator;
    for (const std::string& argument : arguments) {
        if (pathKind(argument) != PathKind::Folder) {
            files.push_back({argument, {}});
            continue;
        }
        if (!recursive) {
            files.push_back({argument, cliTexts::folderRefused()});
            continue;
        }
        if (!collator)
            collator = mp3NamesCollator(QLocale::system());
        try {
            for (const SortedMp3Entry& entry : listMp3FilesSorted(argument, *collator).entries)
                files.push_back({pathInFolder(argument, entry.name), {}});
        } catch (const IoError& error) {
            files.push_back({argument, ioErrorText(error.code())});
        }
    }
    return files;
}
