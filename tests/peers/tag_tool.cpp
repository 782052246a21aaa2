// SPDX-License-Identifier: GPL-3.0-or-later
// The program's tag reader and writer on the command line, for the test that
// other taggers read what it writes, and it what they write.
//
// usage: tag_tool FILE read
//        tag_tool FILE write TRACK TITLE ARTIST ALBUM YEAR COMMENT GENRE
//        tag_tool FILE remove
#include "tag_io.h"
#include "track_number.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

constexpr const char* kNames[] = {"title", "artist", "album", "year", "comment", "genre"};

int usage()
{
    std::cerr << "usage: tag_tool FILE read | write TRACK TITLE ARTIST ALBUM YEAR COMMENT GENRE | remove\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string path = argv[1];
    const std::string command = argv[2];
    try {
        if (command == "read" && argc == 3) {
            const TagContent content = readTag(path);
            for (const TagField field : kAllTagFields)
                std::cout << kNames[static_cast<int>(field)] << '=' << content.texts[field] << '\n';
            std::cout << "track=" << trackText(content.track) << '\n';
        } else if (command == "write" && argc == 3 + 1 + static_cast<int>(kAllTagFields.size())) {
            TagContent content;
            content.track = parseTrack(argv[3]);
            for (const TagField field : kAllTagFields)
                content.texts[field] = argv[4 + static_cast<int>(field)];
            writeTag(path, content);
        } else if (command == "remove" && argc == 3) {
            if (!removeTag(path))
                std::cout << "no tag\n";
        } else {
            return usage();
        }
    } catch (const std::exception& e) {
        std::cerr << "tag_tool: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
