// SPDX-License-Identifier: GPL-3.0-or-later
// A remembered list's file through its store: which closes have something to
// write, the merge with another window's save, and the locks in the way.
#include "file_times.h"
#include "list_file_failure.h"
#include "list_file_lock.h"
#include "list_store.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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

} // namespace
