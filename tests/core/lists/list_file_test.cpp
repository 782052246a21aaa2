// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered lists' files on disk: reading, the write that replaces a
// file whole or not at all, their folders, and the lock that saving windows
// take in turns.
#include "list_file.h"
#include "list_file_failure.h"
#include "list_file_lock.h"
#include "path_parts.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include "file_size_limit.h"
#include "listening_socket.h"
#include "unprivileged_child.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#endif

namespace {

using namespace std::chrono_literals;
using Failure = ListFileError::Failure;

std::optional<std::string> bytesRead(const std::string& path, std::size_t maxBytes)
{
    std::optional<ListFileContent> content = readListFile(path, maxBytes);
    return content ? std::optional(std::move(content->bytes)) : std::nullopt;
}

class ListFile : public ::testing::Test {
protected:
    TempDir dir;
    const std::string path = dir.file("Artiste.txt");
};

TEST_F(ListFile, ReadsWhatIsThere)
{
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::size_t maxBytes;
        std::optional<std::string> bytes; // nullopt: no file
        std::optional<Failure> failure;
    } cases[] = {
        {"missing", [](const std::string&) {}, 100, std::nullopt, std::nullopt},
        {"a folder of its name", [](const std::string& p) { std::filesystem::create_directory(pathOf(p)); }, 100,
         std::nullopt, std::nullopt},
        {"empty", [](const std::string& p) { writeFile(p, ""); }, 100, "", std::nullopt},
        {"entries", [](const std::string& p) { writeFile(p, "a\r\nb"); }, 100, "a\r\nb", std::nullopt},
        {"as large as a list may be", [](const std::string& p) { writeFile(p, "abcd"); }, 4, "abcd", std::nullopt},
        {"larger than a list may be", [](const std::string& p) { writeFile(p, "abcde"); }, 4, std::nullopt,
         Failure::CannotOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const std::string file = folder.file("Artiste.txt");
        c.make(file);
        std::optional<std::string> read;
        EXPECT_EQ(failureOf([&] { read = bytesRead(file, c.maxBytes); }), c.failure);
        EXPECT_EQ(read, c.bytes);
    }
}

TEST_F(ListFile, AFileInPlaceOfTheFolderMeansNoList)
{
    writeFile(dir.file("plain"), "x");
    EXPECT_EQ(bytesRead(dir.file("plain") + "/Artiste.txt", 100), std::nullopt);
    EXPECT_EQ(failureOf([&] { writeListFile(dir.file("plain") + "/Artiste.txt", "x"); }), Failure::CannotCreate);
}

TEST_F(ListFile, AWriteReplacesTheFileWholeAndLeavesNothingBeside)
{
    writeListFile(path, "a\r\n");
    EXPECT_EQ(readFile(path), "a\r\n");
    writeListFile(path, "b\r\nc\r\n");
    EXPECT_EQ(readFile(path), "b\r\nc\r\n");
    writeListFile(path, "");
    EXPECT_EQ(readFile(path), "");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Artiste.txt"});
}

TEST_F(ListFile, AWriteThatCannotBeMadeLeavesThePlaceAsItWas)
{
    const struct {
        const char* name;
        std::string path;
        std::function<void()> make;
    } cases[] = {
        {"a folder in the file's place", path, [&] { std::filesystem::create_directory(pathOf(path)); }},
        {"no such folder", dir.file("missing/Artiste.txt"), [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const std::vector<std::string> before = namesIn(dir.path());
        EXPECT_EQ(failureOf([&] { writeListFile(c.path, "x\r\n"); }), Failure::CannotCreate);
        EXPECT_EQ(namesIn(dir.path()), before);
    }
}

// Names in other scripts are UTF-8 on every system.
TEST_F(ListFile, FoldersAreMadeWithTheirParents)
{
    const std::string folder = dir.file("données/Пусть/tagueur");
    EXPECT_TRUE(makeFolders(folder));
    EXPECT_TRUE(makeFolders(folder)); // already there
    EXPECT_TRUE(makeFolders(folder + "/"));
    EXPECT_EQ(pathKind(folder), PathKind::Folder);
    writeListFile(pathInFolder(folder, "Album.txt"), "x\r\n");
    EXPECT_EQ(bytesRead(pathInFolder(folder, "Album.txt"), 100), "x\r\n");

    writeFile(dir.file("plain"), "x");
    EXPECT_FALSE(makeFolders(dir.file("plain")));
    EXPECT_FALSE(makeFolders(dir.file("plain/below")));
    EXPECT_EQ(readFile(dir.file("plain")), "x");
}

TEST_F(ListFile, FilesCanBeCreatedOnlyInAFolderThatTakesThem)
{
    EXPECT_TRUE(canCreateFilesIn(dir.file("")));
    EXPECT_TRUE(namesIn(dir.path()).empty());
    EXPECT_FALSE(canCreateFilesIn(dir.file("missing")));
    writeFile(dir.file("plain"), "x");
    EXPECT_FALSE(canCreateFilesIn(dir.file("plain")));
}

TEST_F(ListFile, KindsOfPaths)
{
    writeFile(path, "x");
    std::filesystem::create_directory(dir.path() / "folder");
    EXPECT_EQ(pathKind(path), PathKind::RegularFile);
    EXPECT_EQ(pathKind(dir.file("folder")), PathKind::Folder);
    EXPECT_EQ(pathKind(dir.file("missing")), PathKind::Missing);
    EXPECT_EQ(pathInFolder(dir.file("folder") + "/", "a.txt"), dir.file("folder") + "/a.txt");
}

#ifndef _WIN32

// A pipe with no writer would hold a plain open() for good; a socket cannot
// be opened at all; a device is no list. Each is refused at once, at reading
// and at writing, and stays as it was.
TEST_F(ListFile, FilesThatAreNoRegularFilesAreRefusedWithoutWaiting)
{
    const std::string fifo = dir.file("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = dir.file("socket.txt");
    const ListeningSocket listener(socketPath);
    ASSERT_TRUE(listener.isBound());
    const std::string device = dir.file("device.txt");
    std::filesystem::create_symlink("/dev/null", device);
    for (const std::string& p : {fifo, socketPath, device}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(failureOf([&] { bytesRead(p, 100); }), Failure::NotARegularFile);
        EXPECT_EQ(failureOf([&] { writeListFile(p, "x\r\n"); }), Failure::NotARegularFile);
        EXPECT_EQ(pathKind(p), PathKind::Other);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_symlink(device));
}

// Those of /proc say they are empty.
TEST_F(ListFile, AFileHoldingMoreThanItsSizeSaysIsReadWhole)
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(bytesRead("/proc/self/cmdline", 1 << 20), expected);
    EXPECT_EQ(failureOf([&] { bytesRead("/proc/self/cmdline", expected.size() - 1); }), Failure::CannotOpen);
    // One whose reading the kernel refuses, whoever asks.
    EXPECT_EQ(failureOf([&] { bytesRead("/proc/self/mem", 100); }), Failure::CannotOpen);
}

// Root ignores permission bits: the checks run as an ordinary user.
TEST_F(ListFile, WhatAnOrdinaryUserMayNotDoIsRefused)
{
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    writeFile(path, "a\r\n");
    const std::string closedFolder = dir.file("closed");
    std::filesystem::create_directory(closedFolder);
    std::filesystem::permissions(closedFolder, std::filesystem::perms::all, std::filesystem::perm_options::remove);
    std::filesystem::permissions(closedFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                   std::filesystem::perms::others_read |
                                                   std::filesystem::perms::others_exec);
    const std::string unreadable = dir.file("unreadable.txt");
    writeFile(unreadable, "x\r\n");
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);

    const struct {
        const char* name;
        std::function<bool()> refused;
    } cases[] = {
        {"reading a file without the right",
         [&] { return failureOf([&] { bytesRead(unreadable, 100); }) == Failure::CannotOpen; }},
        {"writing a read-only file",
         [&] { return failureOf([&] { writeListFile(path, "b\r\n"); }) == Failure::CannotCreate; }},
        {"writing in a folder that may not be written",
         [&] {
             return failureOf([&] { writeListFile(closedFolder + "/Artiste.txt", "b\r\n"); }) == Failure::CannotCreate;
         }},
        {"making a folder there", [&] { return !makeFolders(closedFolder + "/tagueur"); }},
        {"making a file there", [&] { return !canCreateFilesIn(closedFolder); }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(asUnprivilegedUser(c.refused)) << c.name;
    EXPECT_EQ(readFile(path), "a\r\n");
    EXPECT_TRUE(namesIn(closedFolder).empty());
}

TEST_F(ListFile, AFullDiskLeavesTheFormerFileWhole)
{
    writeFile(path, "ancien\r\n");
    std::optional<Failure> failure;
    {
        const FileSizeLimit limit(100);
        failure = failureOf([&] { writeListFile(path, std::string(1000, 'x')); });
    }
    EXPECT_EQ(failure, Failure::WriteFailed);
    EXPECT_EQ(readFile(path), "ancien\r\n");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"Artiste.txt"});
}

TEST_F(ListFile, TheNewFileKeepsTheFormerOnesPermissionsAndLinks)
{
    writeFile(path, "a\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    const std::string link = dir.file("link.txt");
    std::filesystem::create_symlink("Artiste.txt", link);
    writeListFile(link, "b\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(path), "b\r\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read);
}

// A list kept elsewhere through a link is written beside the file the link
// names: that is where a write cut short left its temporary file.
TEST_F(ListFile, LeftTemporariesAreThoseBesideTheFileALinkNames)
{
    std::filesystem::create_directory(dir.path() / "elsewhere");
    writeFile(dir.file("elsewhere/real.txt"), "a\r\n");
    writeFile(dir.file("elsewhere/real.txt.tagueur-Ab3dE9"), "a");
    writeFile(dir.file("elsewhere/Artiste.txt.tagueur-Ab3dE9"), "a");
    std::filesystem::create_symlink("elsewhere/real.txt", path);
    removeLeftTemporaries(path);
    EXPECT_EQ(namesIn(dir.path() / "elsewhere"), (std::vector<std::string>{"Artiste.txt.tagueur-Ab3dE9", "real.txt"}));
}

// A byte of Latin-1 is no UTF-8: the name stays the system's bytes.
TEST_F(ListFile, AFolderNamedInLatin1IsTheSameFolder)
{
    const std::string folder = dir.file("") + "/donn\xe9" "es/tagueur";
    ASSERT_TRUE(makeFolders(folder));
    writeListFile(pathInFolder(folder, "Artiste.txt"), "x\r\n");
    EXPECT_EQ(bytesRead(pathInFolder(folder, "Artiste.txt"), 100), "x\r\n");
    std::vector<std::string> names;
    DIR* top = ::opendir(dir.file("").c_str());
    ASSERT_NE(top, nullptr);
    while (const dirent* entry = ::readdir(top))
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    ::closedir(top);
    EXPECT_EQ(names, std::vector<std::string>{"donn\xe9" "es"});
}

#endif

// A lock taken beside the test: in a process of its own where there is
// fork(), else in a thread, whose handle is apart from the test's as
// another process's would be. It says when it holds the lock by a file, and
// writes another just before letting go.
class Holder {
public:
    Holder(const std::string& lock, const std::string& holding, const std::string& done)
    {
        const auto hold = [=] {
            const ListFileLock held(lock, 0ms, 1h);
            if (held.state() != ListFileLock::State::Held)
                return;
            writeFile(holding, "");
            std::this_thread::sleep_for(200ms);
            writeFile(done, "");
        };
#ifdef _WIN32
        thread_ = std::thread(hold);
#else
        child_ = ::fork();
        if (child_ == 0) {
            hold();
            ::_exit(0);
        }
#endif
        for (int i = 0; i < 1000 && !std::filesystem::exists(pathOf(holding)); ++i)
            std::this_thread::sleep_for(10ms);
    }
    ~Holder()
    {
#ifdef _WIN32
        thread_.join();
#else
        ::waitpid(child_, nullptr, 0);
#endif
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

private:
#ifdef _WIN32
    std::thread thread_;
#else
    pid_t child_ = -1;
#endif
};

class ListFileLocks : public ::testing::Test {
protected:
    TempDir dir;
    const std::string lock = dir.file("Artiste.txt.lock");
};

TEST_F(ListFileLocks, TakenOnlyWhenNoOneHoldsItOrItsHolderOutstayedIt)
{
    using State = ListFileLock::State;
    const struct {
        const char* name;
        bool leftBehind;          // a lock file that no one holds
        bool held;                // by another
        std::chrono::milliseconds staleAfter;
        State expected;
    } cases[] = {
        {"free", false, false, 1h, State::Held},
        {"a file that no one holds", true, false, 1h, State::Held},
        {"held by another for the whole wait", false, true, 1h, State::Busy},
        {"held by another past the time a lock lasts", false, true, 0ms, State::Held},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.leftBehind)
            writeFile(lock, "");
        std::optional<ListFileLock> other;
        if (c.held)
            other.emplace(lock, 0ms, 1h);
        {
            const ListFileLock taken(lock, 20ms, c.staleAfter);
            EXPECT_EQ(taken.state(), c.expected);
            other.reset(); // letting go leaves the taker's file alone
            EXPECT_EQ(std::filesystem::exists(pathOf(lock)), c.expected == State::Held);
        }
        EXPECT_FALSE(std::filesystem::exists(pathOf(lock)));
    }
}

TEST_F(ListFileLocks, NoneWhereNoFileCanBeMadeAndAFolderIsInTheWay)
{
    std::filesystem::create_directory(pathOf(lock));
    EXPECT_EQ(ListFileLock(dir.file("missing/Artiste.txt.lock"), 20ms, 1h).state(), ListFileLock::State::Unavailable);
    // Said at once: a folder does not go away by waiting.
    EXPECT_EQ(ListFileLock(lock, 1h, 1h).state(), ListFileLock::State::InTheWay);
}

TEST_F(ListFileLocks, AHolderIsWaitedFor)
{
    const std::string done = dir.file("done");
    const Holder holder(lock, dir.file("holding"), done);
    ASSERT_TRUE(std::filesystem::exists(pathOf(dir.file("holding"))));
    const ListFileLock taken(lock, 10s, 1h);
    EXPECT_EQ(taken.state(), ListFileLock::State::Held);
    EXPECT_TRUE(std::filesystem::exists(pathOf(done)));
}

#ifndef _WIN32
TEST_F(ListFileLocks, OneLeftByAProcessThatDiedIsFree)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const ListFileLock held(lock, 0ms, 1h);
        ::_exit(held.state() == ListFileLock::State::Held ? 0 : 1); // ends without letting go
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(std::filesystem::exists(pathOf(lock)));
    EXPECT_EQ(ListFileLock(lock, 0ms, 1h).state(), ListFileLock::State::Held);
}
#endif

} // namespace
