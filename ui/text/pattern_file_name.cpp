// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_file_name.h"

#include "file_name_extension.h"
#include "path_parts.h"
#include "qt_text.h"

// Bridges paths in the system's encoding and the UTF-8 names that patterns work on, in both
// directions.
std::string patternStem(const std::string& path)
{
    const std::string name = fromNativePath(fileNamePart(path)).toStdString();
    return std::string(splitExtension(name).stem);
}

NewFileName newFileName(const std::string& path, const FileNamePattern& pattern, const FileNameValues& values)
{
    const std::string name = fileNamePart(path);
    const std::string utf8Name = fromNativePath(name).toStdString();
    NewFileName made;
    made.built = buildFileName(pattern, values, splitExtension(utf8Name).extension);
    const std::string nativeName = toNativePath(QString::fromStdString(made.built.name));
    // Compared in the system's encoding, after the round trip, because that is the form a move
    // would use; an unchanged name returns the path exactly as given.
    made.unchanged = nativeName == name;
    made.path = made.unchanged ? path : pathInFolder(folderPart(path), nativeName);
    return made;
}
