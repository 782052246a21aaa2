// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_arguments.h"

#include "cli_texts.h"
#include "error_text.h"
#include "file_system.h"
#include "folder_listing.h"
#include "folder_order.h"
#include "io_error.h"
#include "path_parts.h"

#include <optional>

namespace {

// The folder's MP3 files, then each of its folders' in turn, all in the
// natural order; a folder that cannot be read is one argument that fails.
void addFolder(const std::string& folder, const QCollator& collator, std::vector<FileArgument>& files)
{
    std::vector<SortedMp3Entry> subfolders;
    try {
        for (const SortedMp3Entry& entry : listMp3FilesSorted(folder, collator).entries)
            files.push_back({pathInFolder(folder, entry.name), {}});
        subfolders = sortedNames(listSubfolders(folder), collator);
    } catch (const IoError& error) {
        files.push_back({folder, ioErrorText(error.code())});
    }
    for (const SortedMp3Entry& entry : subfolders)
        addFolder(pathInFolder(folder, entry.name), collator, files);
}

} // namespace

std::vector<FileArgument> fileArguments(const std::vector<std::string>& arguments, bool recursive)
{
    std::vector<FileArgument> files;
    files.reserve(arguments.size()); // a folder's files may add more
    std::optional<QCollator> collator;
    for (const std::string& argument : arguments) {
        if (!recursive || pathKind(argument) != PathKind::Folder) {
            files.push_back({argument, {}});
            continue;
        }
        if (!collator)
            collator = mp3NamesCollator(QLocale::system());
        addFolder(argument, *collator, files);
    }
    return files;
}

QString fileProblem(const std::string& path, const std::exception& error, const CodePage& page)
{
    // The open refuses a folder as a file it may not open: only then is
    // the path looked at again.
    if (const auto* ioError = dynamic_cast<const IoError*>(&error))
        if (ioError->code() == io_code::AccessDenied && pathKind(path) == PathKind::Folder)
            return cliTexts::folderRefused();
    return errorText(error, page);
}
