// SPDX-License-Identifier: GPL-3.0-or-later
// A remembered list's file through its store: which closes have something to
// write, the merge with another window's save, and the locks in the way.
#include "file_times.h"
#include "list_file_failure.h"
#include "list_file_lock.h"
#include "list_store.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono_literals;
using Failure = ListFileError::Failure;

const CodePage kPage(1252);

class ListStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    ListFolders folders{dir.file("lists"), dir.file("shipped")};
    ListStore store{"Artiste.txt", kPage};
    std::string file = dir.file("lists/Artiste.txt");

    void SetUp() override
    {
        std::filesystem::create_directory(pathOf(folders.folder));
        std::filesystem::create_directory(pathOf(folders.fallback));
    }
    std::chrono::steady_clock::time_point soon() const { return std::chrono::steady_clock::now() + 50ms; }
};

TEST_F(ListStoreTest, OnlyAListChangedOrNotInTheWrittenFormNeedsASave)
{
    const struct {
        const char* name;
        std::optional<std::string> bytes; // the folder's file; nullopt for none
        std::optional<std::string> shipped;
        std::function<void(const std::string&)> meanwhile;
        bool added;
        bool needsSave;
    } cases[] = {
        {"as written", "A\r\nb\r\n", {}, {}, false, false},
        {"as written, with an addition", "A\r\nb\r\n", {}, {}, true, true},
        {"out of order", "b\r\nA\r\n", {}, {}, false, true},
        {"other line ends", "A\nb\n", {}, {}, false, true},
        {"no file yet", {}, {}, {}, false, true},
        {"read from the program's folder", {}, "A\r\n", {}, false, true},
        {"its date changed since", "A\r\nb\r\n", {},
         [](const std::string& path) { setModificationTimeOf(path, pastTime()); }, false, true},
        {"its size changed since", "A\r\nb\r\n", {},
         [](const std::string& path) { writeFile(path, "A\r\nb\r\nc\r\n"); }, false, true},
        {"gone since", "A\r\nb\r\n", {}, [](const std::string& path) { std::filesystem::remove(pathOf(path)); },
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(pathOf(file));
        std::filesystem::remove(pathOf(dir.file("shipped/Artiste.txt")));
        if (c.bytes)
            writeFile(file, *c.bytes);
        if (c.shipped)
            writeFile(dir.file("shipped/Artiste.txt"), *c.shipped);
        const LoadedList loaded = store.load(folders);
        if (c.meanwhile)
            c.meanwhile(file);
        ListChanges changes;
        if (c.added)
            changes.added("z");
        EXPECT_EQ(store.needsSave(folders, loaded.state, changes), c.needsSave);
    }
}

// A list that this window never got to read has nothing of its own to write.
TEST_F(ListStoreTest, AListNotReadYetNeedsASaveOnlyForItsChanges)
{
    writeFile(file, "b\r\nA\r\n");
    ListChanges changes;
    EXPECT_FALSE(store.needsSave(folders, {}, changes));
    changes.added("z");
    EXPECT_TRUE(store.needsSave(folders, {}, changes));
    const SavedList saved = store.save(folders, EntryList(kPage), changes, {}, soon());
    ASSERT_TRUE(saved.merged);
    EXPECT_EQ(*saved.merged, EntryList(kPage, {"A", "b", "z"}));
    EXPECT_EQ(readFile(file), "A\r\nb\r\nz\r\n");
    EXPECT_FALSE(store.needsSave(folders, saved.state, {}));
}

// What the window shows is written while the file is as read; after another
// window's save, this window's changes join that file instead.
TEST_F(ListStoreTest, ASaveKeepsAnotherWindowsSave)
{
    writeFile(file, "A\r\n");
    LoadedList loaded = store.load(folders);
    ListChanges changes;
    changes.added("b");
    loaded.entries.add("b");
    SavedList saved = store.save(folders, loaded.entries, changes, loaded.state, soon());
    EXPECT_FALSE(saved.merged);
    EXPECT_EQ(readFile(file), "A\r\nb\r\n");

    writeFile(file, "A\r\nb\r\nother\r\n");
    ListChanges more;
    more.added("c");
    loaded.entries.add("c");
    saved = store.save(folders, loaded.entries, more, saved.state, soon());
    ASSERT_TRUE(saved.merged);
    EXPECT_EQ(readFile(file), "A\r\nb\r\nc\r\nother\r\n");
}

TEST_F(ListStoreTest, ALockInTheWayOrHeldElsewhereIsSaidAsSuch)
{
    LoadedList loaded = store.load(folders);
    ListChanges changes;
    changes.added("z");
    loaded.entries.add("z");

    std::filesystem::create_directory(pathOf(lockPathFor(file)));
    EXPECT_EQ(failureOf([&] { store.save(folders, loaded.entries, changes, loaded.state, soon()); }),
              Failure::LockInTheWay);
    std::filesystem::remove(pathOf(lockPathFor(file)));

    {
        const ListFileLock other(lockPathFor(file), 0ms, ListStore::kStaleLock);
        ASSERT_EQ(other.state(), ListFileLock::State::Held);
        EXPECT_EQ(failureOf([&] { store.save(folders, loaded.entries, changes, loaded.state, soon()); }),
                  Failure::LockBusy);
    }
    EXPECT_FALSE(std::filesystem::exists(pathOf(file)));
    store.save(folders, loaded.entries, changes, loaded.state, soon());
    EXPECT_EQ(readFile(file), "z\r\n");
}

// What saves killed mid-way left beside the list goes at the next start or
// save, and nothing else: a user's files of like names stay, and so does
// the temporary file of a window that is saving the list.
TEST_F(ListStoreTest, WhatKilledSavesLeftGoesAtAStartOrASave)
{
    const std::vector<std::string> left = {"Artiste.txt.tagueur-Ab3dE9", "Artiste.txt.tagueur-000000",
                                           "Artiste.txt.tagueur-zZzZzZ"};
    std::vector<std::string> kept = {
        "Artiste.txt",
        "Artiste.txt.Ab3dE9",          // as temporary files were named before
        "Artiste.txt.tagueur-Ab3dE",   // one short
        "Artiste.txt.tagueur-Ab3dE9x", // one more
        "Artiste.txt.tagueur-Ab3d_9",  // no letter or digit
        "Artiste.txt.tagueur-",
        "Artiste.txt.tagueur-Ab3dE9.txt",
        "Album.txt.tagueur-Ab3dE9", // another list's
        "xArtiste.txt.tagueur-Ab3dE9",
        "Artiste.txt.tagueur-Folder", // a folder
    };
    std::sort(kept.begin(), kept.end());
    const auto plant = [&] {
        std::filesystem::remove_all(pathOf(folders.folder));
        std::filesystem::create_directory(pathOf(folders.folder));
        for (const std::string& name : left)
            writeFile(dir.file("lists/" + name), "half a list");
        for (const std::string& name : kept)
            writeFile(dir.file("lists/" + name), "A\r\n");
        std::filesystem::remove(pathOf(dir.file("lists/Artiste.txt.tagueur-Folder")));
        std::filesystem::create_directory(pathOf(dir.file("lists/Artiste.txt.tagueur-Folder")));
    };
    std::vector<std::string> all = kept;
    all.insert(all.end(), left.begin(), left.end());
    std::sort(all.begin(), all.end());
    ListChanges changes;
    changes.added("b");
    const auto save = [&] {
        LoadedList loaded{EntryList(kPage, {"A", "b"}), {true, std::nullopt, std::nullopt}};
        store.save(folders, loaded.entries, changes, loaded.state, soon());
    };
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"a start", [&] { store.load(folders); }},
        {"a save", save},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plant();
        c.run();
        EXPECT_EQ(namesIn(pathOf(folders.folder)), kept);

        plant();
        const ListFileLock saving(lockPathFor(file), 0ms, ListStore::kStaleLock);
        ASSERT_EQ(saving.state(), ListFileLock::State::Held);
        failureOf(c.run); // the save finds the lock busy
        std::vector<std::string> withLock = all;
        withLock.push_back("Artiste.txt.lock");
        std::sort(withLock.begin(), withLock.end());
        EXPECT_EQ(namesIn(pathOf(folders.folder)), withLock);
    }
}

#ifndef _WIN32
// A save killed as it writes leaves its temporary file, named as no user's
// file is, beside a list that stays whole; the next start takes it away.
TEST_F(ListStoreTest, ASaveKilledMidwayLeavesAFileTheNextStartRemoves)
{
    writeFile(file, "A\r\n");
    const pid_t child = ::fork();
    if (child == 0) {
        // The kernel kills a process that writes past its file size limit.
        const rlimit noCore{0, 0}, limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        writeListFile(file, std::string(4 * 1024 * 1024, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    std::vector<std::string> names = namesIn(pathOf(folders.folder));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Artiste.txt");
    EXPECT_TRUE(isListTemporary(names[1], "Artiste.txt")) << names[1];
    EXPECT_EQ(readFile(file), "A\r\n");

    EXPECT_EQ(store.load(folders).entries.size(), 1u);
    EXPECT_EQ(namesIn(pathOf(folders.folder)), std::vector<std::string>{"Artiste.txt"});
}
#endif

} // namespace
