// SPDX-License-Identifier: GPL-3.0-or-later
// Faults that need the kernel's help: permissions that root would bypass and
// a disk that fills.
#include "file_size_limit.h"
#include "file_times.h"
#include "kept_time_refused.h"
#include "tag_io_fixture.h"
#include "listening_socket.h"
#include "unprivileged_child.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// A pipe with no writer would hold a plain open() for good; a socket cannot
// be opened at all. Both are refused at once, for reading and for writing.
TEST_F(TagIo, FilesThatAreNoRegularFilesAreRefusedWithoutWaiting)
{
    const std::string fifo = dir.file("pipe.mp3");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = dir.file("socket.mp3");
    const ListeningSocket listener(socketPath);
    ASSERT_TRUE(listener.isBound());
    for (const std::string& path : {fifo, socketPath}) {
        EXPECT_EQ(errorCodeOf([&] { readTag(path); }), io_code::NotARegularFile) << path;
        EXPECT_EQ(errorCodeOf([&] { writeTag(path, textsWith("x")); }), io_code::NotARegularFile) << path;
    }
}

TEST_F(TagIo, ReadOnlyFileIsReadButNotWritten)
{
    writeFile(mp3, kAudio + tagBytes("Song"));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(mp3, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
    EXPECT_TRUE(asUnprivilegedUser([&] { return readTag(mp3).texts[TagField::Title] == "Song"; }));
    EXPECT_TRUE(asUnprivilegedUser(
        [&] { return errorCodeOf([&] { writeTag(mp3, textsWith("x")); }) == io_code::AccessDenied; }));
    EXPECT_TRUE(asUnprivilegedUser([&] { return errorCodeOf([&] { removeTag(mp3); }) == io_code::AccessDenied; }));
    EXPECT_EQ(readFile(mp3), kAudio + tagBytes("Song"));
}

// Anyone may write a shared file, but only its owner may set its time: a
// time that cannot be kept stops the change before it is made, the undo's
// too, and says so apart from any I/O error.
TEST_F(TagIo, ATimeThatCannotBeKeptChangesNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a file owned by another user";
    const std::string earlier = dir.file("earlier.mp3");
    writeFile(earlier, kAudio);
    const FileSnapshot old = takeSnapshot(earlier);
    writeFile(mp3, kAudio + tagBytes("Song"));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(mp3, std::filesystem::perms::all);
    setModificationTimeOf(mp3, pastTime());
    const FileSnapshot now = takeSnapshot(mp3);
    const auto refused = [](const std::function<void()>& change) {
        try {
            change();
        } catch (const KeptTimeRefused&) {
            return true;
        }
        return false;
    };
    EXPECT_TRUE(asUnprivilegedUser([&] {
        return refused([&] { writeTag(mp3, {textsWith("x")}, ModificationTime::Keep); }) &&
               refused([&] { removeTag(mp3, ModificationTime::Keep); }) &&
               refused([&] { putBackFileEnd(mp3, now, old, ModificationTime::Keep); });
    }));
    EXPECT_EQ(readFile(mp3), kAudio + tagBytes("Song"));
    EXPECT_EQ(modificationTimeOf(mp3), pastTime());
    // Without keeping the time, the same user writes.
    EXPECT_TRUE(asUnprivilegedUser([&] { return errorCodeOf([&] { writeTag(mp3, textsWith("x")); }) == 0; }));
}

TEST_F(TagIo, AFailedAppendLeavesNoPartOfATag)
{
    const struct { rlim_t room; int code; } cases[] = {{0, io_code::DiskFullRefused}, {50, io_code::DiskFull}};
    for (const auto& c : cases) {
        for (const ModificationTime rule : {ModificationTime::Update, ModificationTime::Keep}) {
            writeFile(mp3, kAudio);
            setModificationTimeOf(mp3, pastTime());
            const FileTime before = modificationTimeOf(mp3);
            int code = 0;
            {
                FileSizeLimit limit(kAudio.size() + c.room);
                code = errorCodeOf([&] { writeTag(mp3, {textsWith("x")}, rule); });
            }
            EXPECT_EQ(code, c.code);
            EXPECT_EQ(readFile(mp3), kAudio);
            if (rule == ModificationTime::Keep) {
                EXPECT_EQ(modificationTimeOf(mp3), before); // put back after the undo
            }
        }
    }
}

// The undo of a removal puts the tag back after the file's last byte: on a
// full disk the file stays as the removal left it.
TEST_F(TagIo, AFailedUndoOfARemovalLeavesNoPartOfATag)
{
    const struct { rlim_t room; int code; } cases[] = {{0, io_code::DiskFullRefused}, {50, io_code::DiskFull}};
    for (const auto& c : cases) {
        for (const ModificationTime rule : {ModificationTime::Update, ModificationTime::Keep}) {
            writeFile(mp3, kAudio + tagBytes("Song"));
            const FileSnapshot tagged = takeSnapshot(mp3);
            ASSERT_TRUE(removeTag(mp3));
            setModificationTimeOf(mp3, pastTime());
            const FileSnapshot removed = takeSnapshot(mp3);
            int code = 0;
            {
                FileSizeLimit limit(kAudio.size() + c.room);
                code = errorCodeOf([&] { putBackFileEnd(mp3, removed, tagged, rule); });
            }
            EXPECT_EQ(code, c.code);
            EXPECT_EQ(readFile(mp3), kAudio);
            if (rule == ModificationTime::Keep) {
                EXPECT_EQ(modificationTimeOf(mp3), pastTime());
            }
        }
    }
}

} // namespace
