// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_arguments.h"

#include "cli_texts.h"
#include "error_text.h"
#include "file_system.h"
#include "folder_listing.h"
#include "folder_order.h"
#include "io_error.h"
#include "path_parts.h"

#include <algorithm>
#include <optional>

namespace {

// Where a folder's files go, with the folders that could not be read.
struct Found {
    std::vector<std::string>& paths;
    std::vector<std::pair<std::size_t, QString>>& problems;
};

// The folder's MP3 files, then each of its folders' in turn, all in the
// natural order; a folder that cannot be read is one argument that fails.
void addFolder(const std::string& folder, const QCollator& collator, Found& found)
{
    std::vector<SortedMp3Entry> subfolders;
    try {
        for (const SortedMp3Entry& entry : listMp3FilesSorted(folder, collator).entries)
            found.paths.push_back(pathInFolder(folder, entry.name));
        subfolders = sortedNames(listSubfolders(folder), collator);
    } catch (const IoError& error) {
        found.problems.emplace_back(found.paths.size(), ioErrorText(error.code()));
        found.paths.push_back(folder);
    }
    for (const SortedMp3Entry& entry : subfolders)
        addFolder(pathInFolder(folder, entry.name), collator, found);
}

} // namespace

FileArguments::FileArguments(std::vector<std::string>&& names, bool recursive)
{
    if (!recursive) {
        paths_ = std::move(names);
        return;
    }
    paths_.reserve(names.size()); // a folder's files add more
    Found found{paths_, problems_};
    std::optional<QCollator> collator; // the language's rules are loaded for a folder only
    for (std::string& name : names) {
        if (pathKind(name) != PathKind::Folder) {
            paths_.push_back(std::move(name));
            continue;
        }
        if (!collator)
            collator = mp3NamesCollator(QLocale::system());
        addFolder(name, *collator, found);
    }
}

QString FileArguments::problem(std::size_t index) const
{
    const auto found = std::ranges::lower_bound(problems_, index, {}, &std::pair<std::size_t, QString>::first);
    return found != problems_.end() && found->first == index ? found->second : QString();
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
