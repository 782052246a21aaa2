// SPDX-License-Identifier: GPL-3.0-or-later
// Files renamed as one step: refused before anything moves, run through
// temporary names, all back at a failure, and taken back.
#include "file_renames.h"

#include "file_move.h"
#include "io_error.h"
#include "refused_moves.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Names = std::map<std::string, std::string>; // name -> bytes

struct Rename {
    std::string from;
    std::string to;
};

// What a problem says, the paths by their names.
struct Problem {
    std::size_t row;
    RenameProblemKind kind;
    std::string name;
    bool operator==(const Problem&) const = default;
    bool operator<(const Problem& other) const
    {
        return std::tie(row, kind, name) < std::tie(other.row, other.kind, other.name);
    }
};

void PrintTo(const Problem& p, std::ostream* out)
{
    *out << "{row " << p.row << ", kind " << static_cast<int>(p.kind) << ", " << p.name << "}";
}

// A temporary name with its random suffix as "*".
std::string shownName(const std::string& name)
{
    const std::size_t mark = name.find(".tagueur-");
    return mark == std::string::npos ? name : name.substr(0, mark) + ".tagueur-*";
}

class Folder {
public:
    explicit Folder(const Names& files)
    {
        for (const auto& [name, bytes] : files)
            writeFile(dir_.file(name), bytes);
    }
    std::string path(const std::string& name) const { return dir_.file(name); }
    std::string name(const std::string& path) const { return path.substr(dir_.file("").size()); }
    Names files() const
    {
        Names names;
        for (const std::string& name : namesIn(dir_.path()))
            names[name] = readFile(dir_.file(name));
        return names;
    }
    std::vector<FileRename> plan(const std::vector<Rename>& renames) const
    {
        std::vector<FileRename> plan;
        for (std::size_t row = 0; row < renames.size(); ++row)
            plan.push_back({row, path(renames[row].from), path(renames[row].to)});
        return plan;
    }
    std::vector<Problem> problems(const std::vector<RenameProblem>& found) const
    {
        std::vector<Problem> problems;
        for (const RenameProblem& p : found)
            problems.push_back({p.row, p.kind, shownName(name(p.path))});
        std::sort(problems.begin(), problems.end());
        return problems;
    }

private:
    TempDir dir_;
};

// The files once the renames are made: each file's bytes under its new name.
Names renamed(const Names& before, const std::vector<Rename>& renames)
{
    Names after = before;
    for (const Rename& r : renames)
        after.erase(r.from);
    for (const Rename& r : renames)
        after[r.to] = before.at(r.from);
    return after;
}

struct PlanCase {
    const char* label;
    Names files;
    std::vector<Rename> renames;
    // Empty: the plan goes through.
    std::vector<Problem> refused;
};

void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.label; }

class RenamePlan : public testing::TestWithParam<PlanCase> {};

// A plan refused moves nothing; one that goes through gives every file its
// new name and keeps its bytes.
TEST_P(RenamePlan, IsRefusedWholeOrMadeWhole)
{
    const PlanCase& c = GetParam();
    Folder folder(c.files);
    const std::vector<FileRename> plan = folder.plan(c.renames);
    const std::vector<Problem> problems = folder.problems(checkRenames(plan));
    EXPECT_EQ(problems, c.refused);
    if (!problems.empty()) {
        EXPECT_EQ(folder.files(), c.files);
        return;
    }
    RenameStep undo;
    const RenameResult result = runRenames(plan, undo);
    EXPECT_TRUE(result.failed.empty());
    std::vector<FileRename> moved;
    std::copy_if(plan.begin(), plan.end(), std::back_inserter(moved),
                 [](const FileRename& r) { return r.from != r.to; });
    EXPECT_EQ(result.done, moved);
    EXPECT_EQ(folder.files(), renamed(c.files, c.renames));
    EXPECT_EQ(undo.empty(), moved.empty());
}

const PlanCase kPlanCases[] = {
    {"TwoToOneName", {{"a.mp3", "A"}, {"b.mp3", "B"}}, {{"a.mp3", "c.mp3"}, {"b.mp3", "c.mp3"}},
     {{0, RenameProblemKind::SameNewName, "b.mp3"}, {1, RenameProblemKind::SameNewName, "a.mp3"}}},
    {"ThreeToOneName", {{"a.mp3", "A"}, {"b.mp3", "B"}, {"c.mp3", "C"}},
     {{"a.mp3", "d.mp3"}, {"b.mp3", "d.mp3"}, {"c.mp3", "d.mp3"}},
     {{0, RenameProblemKind::SameNewName, "b.mp3"},
      {1, RenameProblemKind::SameNewName, "a.mp3"},
      {2, RenameProblemKind::SameNewName, "a.mp3"}}},
    // One file of the batch moves onto another's name that stays.
    {"OntoAFileThatStays", {{"a.mp3", "A"}, {"b.mp3", "B"}}, {{"a.mp3", "b.mp3"}, {"b.mp3", "b.mp3"}},
     {{0, RenameProblemKind::NameTaken, "b.mp3"}}},
    {"AnExistingName", {{"a.mp3", "A"}, {"b.mp3", "B"}, {"x.mp3", "X"}}, {{"a.mp3", "x.mp3"}, {"b.mp3", "c.mp3"}},
     {{0, RenameProblemKind::NameTaken, "x.mp3"}}},
    {"AMissingFile", {{"b.mp3", "B"}}, {{"a.mp3", "c.mp3"}, {"b.mp3", "d.mp3"}},
     {{0, RenameProblemKind::Missing, "a.mp3"}}},
    {"OntoANameThatMovesAway", {{"a.mp3", "A"}, {"b.mp3", "B"}}, {{"a.mp3", "b.mp3"}, {"b.mp3", "c.mp3"}}, {}},
    {"ASwap", {{"a.mp3", "A"}, {"b.mp3", "B"}}, {{"a.mp3", "b.mp3"}, {"b.mp3", "a.mp3"}}, {}},
    {"ARenumbering", {{"01.mp3", "1"}, {"02.mp3", "2"}, {"03.mp3", "3"}, {"x.mp3", "X"}},
     {{"01.mp3", "02.mp3"}, {"02.mp3", "03.mp3"}, {"03.mp3", "01.mp3"}}, {}},
    {"ACaseOnlyRename", {{"titre.mp3", "T"}}, {{"titre.mp3", "Titre.mp3"}}, {}},
    {"ASameNameLeftOut", {{"a.mp3", "A"}, {"b.mp3", "B"}}, {{"a.mp3", "a.mp3"}, {"b.mp3", "c.mp3"}}, {}},
    {"NothingToDo", {{"a.mp3", "A"}}, {{"a.mp3", "a.mp3"}}, {}},
#ifndef _WIN32
    // No room for the temporary mark after the name (Windows' paths end at
    // 260 units before its names do).
    {"ANameTooLongForTheMark", {{std::string(247, 'n') + ".mp3", "N"}, {"b.mp3", "B"}},
     {{std::string(247, 'n') + ".mp3", "b.mp3"}, {"b.mp3", std::string(247, 'n') + ".mp3"}}, {}},
#endif
#ifdef _WIN32
    // Windows' file systems take these for one name.
    {"TwoCasesOfOneName", {{"a.mp3", "A"}, {"b.mp3", "B"}}, {{"a.mp3", "x.mp3"}, {"b.mp3", "X.MP3"}},
     {{0, RenameProblemKind::SameNewName, "b.mp3"}, {1, RenameProblemKind::SameNewName, "a.mp3"}}},
    {"TwoCasesOfALetterBeyondAscii", {{"a.mp3", "A"}, {"b.mp3", "B"}},
     {{"a.mp3", "\xC3\xA9t\xC3\xA9.mp3"}, {"b.mp3", "\xC3\x89T\xC3\x89.mp3"}},
     {{0, RenameProblemKind::SameNewName, "b.mp3"}, {1, RenameProblemKind::SameNewName, "a.mp3"}}},
    {"AnExistingNameInAnotherCase", {{"a.mp3", "A"}, {"x.mp3", "X"}}, {{"a.mp3", "X.mp3"}},
     {{0, RenameProblemKind::NameTaken, "X.mp3"}}},
    {"ASwapOfCases", {{"a.mp3", "A"}, {"b.mp3", "B"}}, {{"a.mp3", "B.mp3"}, {"b.mp3", "A.mp3"}}, {}},
#else
    {"TwoCasesOfOneName", {{"a.mp3", "A"}, {"b.mp3", "B"}}, {{"a.mp3", "x.mp3"}, {"b.mp3", "X.MP3"}}, {}},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, RenamePlan, testing::ValuesIn(kPlanCases),
                         [](const testing::TestParamInfo<PlanCase>& param) { return std::string(param.param.label); });

// The same file under another name of its own is not the file's own name
// in another case: that name stays, and is taken.
TEST(RenamePlan, AnotherLinkOfTheFileHoldsItsName)
{
    Folder folder(Names{{"a.mp3", "A"}});
    std::filesystem::create_hard_link(pathOf(folder.path("a.mp3")), pathOf(folder.path("b.mp3")));
    ASSERT_TRUE(sameFile(folder.path("a.mp3"), folder.path("b.mp3")));
    EXPECT_EQ(folder.problems(checkRenames(folder.plan({{"a.mp3", "b.mp3"}}))),
              (std::vector<Problem>{{0, RenameProblemKind::NameTaken, "b.mp3"}}));
}

// A plan checked and run while the system refuses a move, or one move of the
// run fails: the renames go through the fallback, or every file is back on
// its old name and the failure says which file and why.
struct RunCase {
    const char* label;
    Refusing refusing;
    int failingMove; // from 1; the temporary names come first, one move a file
    std::vector<Rename> renames;
    std::vector<Problem> failed; // empty: the plan goes through
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.label; }

class RenameRun : public testing::TestWithParam<RunCase> {};

TEST_P(RenameRun, EndsWithEveryFileOnARealName)
{
    const RunCase& c = GetParam();
    const Names files = {{"a.mp3", "A"}, {"b.mp3", "B"}, {"c.mp3", "C"}};
    Folder folder(files);
    const std::vector<FileRename> plan = folder.plan(c.renames);
    ASSERT_TRUE(checkRenames(plan).empty());
    RenameStep undo;
    RenameResult result;
    {
        const RefusedMoves refused(c.refusing, c.failingMove);
        result = runRenames(plan, undo);
    }
    EXPECT_EQ(folder.problems(result.failed), c.failed);
    if (c.failed.empty()) {
        EXPECT_EQ(result.done, plan);
        EXPECT_EQ(folder.files(), renamed(files, c.renames));
        return;
    }
    EXPECT_TRUE(result.done.empty());
    EXPECT_TRUE(undo.empty());
    EXPECT_EQ(folder.files(), files);
    for (const RenameProblem& p : result.failed)
        EXPECT_EQ(p.nowAt, plan.at(p.row).from);
}

const std::vector<Rename> kCycle = {{"a.mp3", "b.mp3"}, {"b.mp3", "c.mp3"}, {"c.mp3", "a.mp3"}};

const RunCase kRunCases[] = {
#ifndef _WIN32
    {"ACycleThroughLinksOnEinval", Refusing::RenameEinval, 0, kCycle, {}},
    {"ACycleThroughLinksOnEnosys", Refusing::RenameEnosys, 0, kCycle, {}},
    {"LinksRefusedToo", Refusing::RenameAndLinks, 0, kCycle, {{0, RenameProblemKind::LinksRefused, "a.mp3.tagueur-*"}}},
    {"FailingToATemporaryName", Refusing::Nothing, 2, kCycle, {{1, RenameProblemKind::Failed, "b.mp3.tagueur-*"}}},
    {"FailingToTheFirstNewName", Refusing::Nothing, 4, kCycle, {{0, RenameProblemKind::Failed, "b.mp3"}}},
    // Two files on their new names already go back.
    {"FailingToTheLastNewName", Refusing::Nothing, 6, kCycle, {{2, RenameProblemKind::Failed, "a.mp3"}}},
    {"FailingOnTheFallback", Refusing::RenameEinval, 5, kCycle, {{1, RenameProblemKind::Failed, "c.mp3"}}},
#endif
    {"ACycle", Refusing::Nothing, 0, kCycle, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RenameRun, testing::ValuesIn(kRunCases),
                         [](const testing::TestParamInfo<RunCase>& param) { return std::string(param.param.label); });

// What happens behind the step's back between the renames and their undo.
enum class Meanwhile { Nothing, MovedAway, ReplacedByAnother, OldNameTaken };

struct UndoCase {
    const char* label;
    std::vector<Rename> renames;
    Meanwhile meanwhile;
    std::string name; // the name it happens to
    std::vector<Problem> refused;
    Names after;
    bool stepLeft; // renames refused stay in the step
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.label; }

class RenameUndo : public testing::TestWithParam<UndoCase> {};

TEST_P(RenameUndo, TakesBackTheFilesStillWhereTheyWent)
{
    const UndoCase& c = GetParam();
    Folder folder({{"a.mp3", "A"}, {"b.mp3", "B"}, {"c.mp3", "C"}});
    RenameStep step;
    const std::vector<FileRename> plan = folder.plan(c.renames);
    ASSERT_TRUE(checkRenames(plan).empty());
    ASSERT_TRUE(runRenames(plan, step).failed.empty());
    switch (c.meanwhile) {
    case Meanwhile::Nothing: break;
    case Meanwhile::MovedAway: std::filesystem::rename(pathOf(folder.path(c.name)), pathOf(folder.path("moved.mp3"))); break;
    case Meanwhile::ReplacedByAnother:
        // Another file under the name, as a program that writes anew and
        // renames over does.
        writeFile(folder.path("new.tmp"), "other");
        std::filesystem::rename(pathOf(folder.path("new.tmp")), pathOf(folder.path(c.name)));
        break;
    case Meanwhile::OldNameTaken: writeFile(folder.path(c.name), "other"); break;
    }

    const RenameResult result = step.undo();
    EXPECT_EQ(folder.problems(result.failed), c.refused);
    EXPECT_EQ(folder.files(), c.after);
    EXPECT_EQ(result.done.size() + c.refused.size(), plan.size());
    for (const FileRename& back : result.done) {
        EXPECT_EQ(back.from, plan.at(back.row).to);
        EXPECT_EQ(back.to, plan.at(back.row).from);
    }
    EXPECT_EQ(!step.empty(), c.stepLeft);
}

const std::vector<Rename> kApart = {{"a.mp3", "x.mp3"}, {"b.mp3", "y.mp3"}, {"c.mp3", "z.mp3"}};

const UndoCase kUndoCases[] = {
    {"ACycleBack", kCycle, Meanwhile::Nothing, "", {}, {{"a.mp3", "A"}, {"b.mp3", "B"}, {"c.mp3", "C"}}, false},
    {"OneMovedAway", kApart, Meanwhile::MovedAway, "y.mp3", {{1, RenameProblemKind::Missing, "y.mp3"}},
     {{"a.mp3", "A"}, {"moved.mp3", "B"}, {"c.mp3", "C"}}, true},
    {"OneReplacedByAnother", kApart, Meanwhile::ReplacedByAnother, "y.mp3",
     {{1, RenameProblemKind::Missing, "y.mp3"}}, {{"a.mp3", "A"}, {"y.mp3", "other"}, {"c.mp3", "C"}}, true},
    {"AnOldNameTaken", kApart, Meanwhile::OldNameTaken, "a.mp3", {{0, RenameProblemKind::NameTaken, "a.mp3"}},
     {{"a.mp3", "other"}, {"x.mp3", "A"}, {"b.mp3", "B"}, {"c.mp3", "C"}}, true},
    // c's file, now at a, is replaced: a's file cannot take its name back,
    // which keeps b's file where it is in turn.
    {"ACycleWithOneReplaced", kCycle, Meanwhile::ReplacedByAnother, "a.mp3",
     {{0, RenameProblemKind::NameTaken, "a.mp3"},
      {1, RenameProblemKind::NameTaken, "b.mp3"},
      {2, RenameProblemKind::Missing, "a.mp3"}},
     {{"a.mp3", "other"}, {"b.mp3", "A"}, {"c.mp3", "B"}}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, RenameUndo, testing::ValuesIn(kUndoCases),
                         [](const testing::TestParamInfo<UndoCase>& param) { return std::string(param.param.label); });

// A step taken back leaves nothing to take back again.
TEST(RenameUndo, IsSpentOnceTakenBack)
{
    Folder folder({{"a.mp3", "A"}, {"b.mp3", "B"}});
    RenameStep step;
    ASSERT_TRUE(runRenames(folder.plan({{"a.mp3", "b.mp3"}, {"b.mp3", "a.mp3"}}), step).failed.empty());
    EXPECT_TRUE(step.undo().failed.empty());
    EXPECT_TRUE(step.empty());
    const RenameResult again = step.undo();
    EXPECT_TRUE(again.done.empty());
    EXPECT_TRUE(again.failed.empty());
    EXPECT_EQ(folder.files(), (Names{{"a.mp3", "A"}, {"b.mp3", "B"}}));
}

} // namespace
