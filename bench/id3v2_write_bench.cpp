// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3v2 write, on files in the page cache: one that fits in the tag's
// padding beside the ID3v1 write alone, and one that does not beside a
// plain copy of the file, flushed and renamed into place, which is the
// least that moving the audio costs. Each pair is timed in turns in one
// process.
#include "id3v2_bytes.h"
#include "id3v2_rewrite.h"
#include "id3v2_writing.h"
#include "interleaved.h"
#include "tag_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kFitRounds = 2000;
constexpr int kCopyRounds = 15;
constexpr std::size_t kLargeAudio = 100u << 20;

std::string benchPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void writeWhole(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string tagWithTexts(const std::string& padding)
{
    const std::string frames = id3v2Frame(3, "TIT2", latin1Text("Titre")) + id3v2Frame(3, "TPE1", latin1Text("Artiste")) +
                               id3v2Frame(3, "TALB", latin1Text("Album")) + id3v2Frame(3, "TRCK", latin1Text("3/12"));
    return id3v2TagOf(3, frames + padding);
}

// What the window will do: the new tag made from the old one, then written.
void changeTitle(const std::string& path, std::string& tag, int round)
{
    Id3v2Changes changes;
    changes[Id3v2Text::Title] = round % 2 ? "Un" : "Deux";
    std::string written = rewriteId3v2Tag(tag, changes).tag;
    if (writeId3v2Tag(path, tag, written) != Id3v2WriteOutcome::InPlace)
        std::abort();
    tag = std::move(written);
}

// The least a rename of a new copy needs: read the file, write it into a
// new one, flush it, rename it over the old one.
void copyAndRename(const std::string& path)
{
    const std::string copy = path + ".copy";
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    static std::string buffer(1 << 20, '\0');
    bool done = in >= 0 && out >= 0;
    for (ssize_t n; done && (n = ::read(in, buffer.data(), buffer.size())) > 0;)
        done = ::write(out, buffer.data(), static_cast<std::size_t>(n)) == n;
    done = done && ::fsync(out) == 0;
    ::close(in);
    done = ::close(out) == 0 && done && ::rename(copy.c_str(), path.c_str()) == 0;
    if (!done)
        std::abort();
}

} // namespace

int main()
{
    const std::string audio(4u << 20, '\x55');
    const std::string fits = benchPath("tagueur-id3v2-fits-bench.mp3");
    std::string tag = tagWithTexts(std::string(1024, '\0'));
    writeWhole(fits, tag + audio);
    writeTag(fits, TagTexts{{"Titre", "Artiste", "Album", "2024", "Commentaire", "13"}});
    int round = 0;
    const InterleavedResult inPlace = runInterleaved(
        [&] { changeTitle(fits, tag, ++round); },
        [&] { writeTag(fits, TagTexts{{round % 2 ? "Un" : "Deux", "Artiste", "Album", "2024", "Commentaire", "13"}}); },
        kFitRounds);
    printInterleaved("ID3v2 write that fits its padding, a 4 MB file (floor: the ID3v1 write alone)", inPlace, 3.0);
    std::filesystem::remove(fits);

    // Two tags of other lengths, so that each write moves the audio.
    const std::string large = benchPath("tagueur-id3v2-grows-bench.mp3");
    const std::string shorter = tagWithTexts("");
    Id3v2Changes changes;
    changes[Id3v2Text::Title] = std::string(200, 't');
    const std::string longer = rewriteId3v2Tag(shorter, changes).tag;
    writeWhole(large, shorter + std::string(kLargeAudio, '\x55'));
    bool isShorter = true;
    const InterleavedResult anew = runInterleaved(
        [&] {
            if (writeId3v2Tag(large, isShorter ? shorter : longer, isShorter ? longer : shorter) !=
                Id3v2WriteOutcome::NewFile)
                std::abort();
            isShorter = !isShorter;
        },
        [&] { copyAndRename(large); }, kCopyRounds);
    printInterleaved("ID3v2 write that does not fit, a 100 MB file (floor: a copy flushed and renamed into place)",
                     anew, 1.5, "us");
    std::filesystem::remove(large);
}
