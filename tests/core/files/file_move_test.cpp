// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_move.h"

#include "io_error.h"
#include "refused_moves.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// NewCase: the same file under a new case of its name, which it keeps
// whole; Windows may keep the old case, as Wine and FAT do, which is why a
// batch of renames goes through temporary names.
enum class Outcome { Moved, NewCase, NameTaken, LinksRefused, Missing };

struct MoveCase {
    const char* label;
    Refusing refusing;
    std::map<std::string, std::string> before; // name -> bytes
    const char* from;
    const char* to;
    Outcome outcome;
};

class FileMove : public testing::TestWithParam<MoveCase> {};

TEST_P(FileMove, MovesOnlyToAFreeName)
{
    const MoveCase& c = GetParam();
    TempDir dir;
    for (const auto& [name, bytes] : c.before)
        writeFile(dir.file(name), bytes);
    const std::optional<FileIdentity> identity = fileIdentity(dir.file(c.from));

    std::optional<MoveRefusal> refusal;
    std::optional<int> thrown;
    {
        const RefusedMoves refused(c.refusing);
        try {
            refusal = moveWithoutReplacing(dir.file(c.from), dir.file(c.to));
        } catch (const IoError& error) {
            thrown = error.code();
        }
    }

    std::map<std::string, std::string> expected = c.before;
    switch (c.outcome) {
    case Outcome::Moved: {
        ASSERT_FALSE(thrown) << *thrown;
        EXPECT_EQ(refusal, std::nullopt);
        const std::string bytes = expected.at(c.from);
        expected.erase(c.from);
        expected[c.to] = bytes;
        EXPECT_EQ(fileIdentity(dir.file(c.to)), identity);
        break;
    }
    case Outcome::NewCase: {
        ASSERT_FALSE(thrown) << *thrown;
        EXPECT_EQ(refusal, std::nullopt);
        EXPECT_EQ(fileIdentity(dir.file(c.to)), identity);
        const std::string bytes = expected.at(c.from);
        expected.erase(c.from);
#ifdef _WIN32
        if (namesIn(dir.path()) == std::vector<std::string>{c.from})
            expected[c.from] = bytes;
        else
#endif
            expected[c.to] = bytes;
        break;
    }
    case Outcome::NameTaken:
        ASSERT_FALSE(thrown) << *thrown;
        EXPECT_EQ(refusal, MoveRefusal::NameTaken);
        break;
    case Outcome::LinksRefused:
        ASSERT_FALSE(thrown) << *thrown;
        EXPECT_EQ(refusal, MoveRefusal::LinksRefused);
        break;
    case Outcome::Missing:
        EXPECT_EQ(thrown, io_code::FileNotFound);
        break;
    }
    std::map<std::string, std::string> after;
    for (const std::string& name : namesIn(dir.path()))
        after[name] = readFile(dir.file(name));
    EXPECT_EQ(after, expected);
}

const MoveCase kMoveCases[] = {
    {"Moved", Refusing::Nothing, {{"a.mp3", "A"}, {"c.mp3", "C"}}, "a.mp3", "b.mp3", Outcome::Moved},
    {"NameTaken", Refusing::Nothing, {{"a.mp3", "A"}, {"b.mp3", "B"}}, "a.mp3", "b.mp3", Outcome::NameTaken},
    {"MissingSource", Refusing::Nothing, {{"b.mp3", "B"}}, "a.mp3", "c.mp3", Outcome::Missing},
    {"MissingSourceOnATakenName", Refusing::Nothing, {{"b.mp3", "B"}}, "a.mp3", "b.mp3", Outcome::Missing},
    // The name it takes is its own.
    {"CaseOnly", Refusing::Nothing, {{"titre.mp3", "T"}}, "titre.mp3", "Titre.mp3", Outcome::NewCase},
#ifndef _WIN32
    {"ThroughALinkOnEinval", Refusing::RenameEinval, {{"a.mp3", "A"}}, "a.mp3", "b.mp3", Outcome::Moved},
    {"ThroughALinkOnEnosys", Refusing::RenameEnosys, {{"a.mp3", "A"}}, "a.mp3", "b.mp3", Outcome::Moved},
    {"ThroughALinkNameTaken", Refusing::RenameEinval, {{"a.mp3", "A"}, {"b.mp3", "B"}}, "a.mp3", "b.mp3",
     Outcome::NameTaken},
    {"ThroughALinkMissing", Refusing::RenameEnosys, {{"b.mp3", "B"}}, "a.mp3", "c.mp3", Outcome::Missing},
    {"LinksRefused", Refusing::RenameAndLinks, {{"a.mp3", "A"}}, "a.mp3", "b.mp3", Outcome::LinksRefused},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, FileMove, testing::ValuesIn(kMoveCases),
                         [](const testing::TestParamInfo<MoveCase>& param) { return std::string(param.param.label); });

TEST(FileIdentity, NamesTheFileItself)
{
    TempDir dir;
    writeFile(dir.file("a.mp3"), "same");
    writeFile(dir.file("b.mp3"), "same");
    EXPECT_TRUE(fileIdentity(dir.file("a.mp3")));
    EXPECT_FALSE(fileIdentity(dir.file("none.mp3")));
    EXPECT_TRUE(sameFile(dir.file("a.mp3"), dir.file("a.mp3")));
    // Equal bytes make no same file.
    EXPECT_FALSE(sameFile(dir.file("a.mp3"), dir.file("b.mp3")));
    EXPECT_FALSE(sameFile(dir.file("none.mp3"), dir.file("none.mp3")));
    EXPECT_FALSE(sameFile(dir.file("a.mp3"), dir.file("none.mp3")));
}

} // namespace
