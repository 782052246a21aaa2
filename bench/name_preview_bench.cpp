// SPDX-License-Identifier: GPL-3.0-or-later
// The previews of the folder window's file-name patterns over 10,000 files,
// as each key typed into the pattern makes them anew: the tags from the
// names (each name matched, each value fitted to its cell) against a floor
// that only turns each name into text; the names from the tags (each name
// built, the plan checked against the folder made at run time) against a
// floor that only looks each file up. Goal: 100 ms each.
#include "file_name_pattern.h"
#include "file_renames.h"
#include "folder_edits.h"
#include "interleaved.h"
#include "name_tags_preview_model.h"
#include "names_from_tags.h"
#include "new_names_preview_model.h"
#include "path_parts.h"
#include "qt_text.h"
#include "tags_from_names.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

constexpr int kFiles = 10000;
constexpr int kRounds = 15;
constexpr double kGoalMs = 100;

std::string numbered(int n, const char* what) { return std::string(what) + " " + std::to_string(n); }

void print(const char* name, const InterleavedResult& result)
{
    const double ms = result.figure / 1000;
    std::printf("%s, %d names: %.1f ms (goal <= %.0f ms)%s; floor %.1f ms, ratio %.2f\n", name, kFiles, ms, kGoalMs,
                ms <= kGoalMs ? "" : "  NOT MET", result.floor / 1000, result.ratio());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string folder = toNativePath(dir.path());
    FolderEdits edits{CodePage(1252)};
    std::vector<std::size_t> rows;
    for (int n = 1; n <= kFiles; ++n) {
        FolderRow row;
        char track[8];
        std::snprintf(track, sizeof track, "%03d", n % 1000);
        row.path = pathInFolder(folder, std::string(track) + " - " + numbered(n, "Artiste") + " - " +
                                            numbered(n, "Un titre assez long pour la coupe") + ".mp3");
        row.content.texts = {{numbered(n, "Titre"), numbered(n, "Artiste"), "Album", "1999", "", "17"}};
        row.content.track = static_cast<std::uint8_t>(n % 255 + 1);
        std::ofstream(row.path) << "";
        rows.push_back(edits.addRow(std::move(row)));
    }

    const auto tagsPattern = std::get<FileNamePattern>(FileNamePattern::parse("%n - %a - %t"));
    NameTagsPreviewModel tagsModel(edits.codePage());
    print("Tags from names preview",
          runInterleaved(
              [&] {
                  std::vector<NameTagsRow> shown;
                  shown.reserve(rows.size());
                  for (const std::size_t row : rows)
                      shown.push_back(tagsFromName(edits, row, tagsPattern));
                  tagsModel.show(std::move(shown), patternFields(tagsPattern));
              },
              [&] {
                  std::size_t bytes = 0;
                  for (const std::size_t row : rows)
                      bytes += fromNativePath(fileNamePart(edits.row(row).path)).toStdString().size();
                  if (bytes == 0)
                      std::puts("no names");
              },
              kRounds));

    const auto namesPattern = std::get<FileNamePattern>(FileNamePattern::parse("%n - %a - %t"));
    NewNamesPreviewModel namesModel;
    std::size_t problems = 0;
    print("Names from tags preview",
          runInterleaved(
              [&] {
                  std::vector<NewNameRow> shown;
                  shown.reserve(rows.size());
                  for (const std::size_t row : rows)
                      shown.push_back(newName(edits, row, namesPattern));
                  const std::vector<FileRename> plan = renamePlan(edits, shown);
                  const std::vector<RenameProblem> found = checkRenames(plan);
                  problems = found.size();
                  markProblems(shown, found);
                  namesModel.show(std::move(shown));
              },
              [&] {
                  struct stat st {};
                  std::size_t missing = 0;
                  for (const std::size_t row : rows)
                      missing += ::lstat(edits.row(row).path.c_str(), &st) != 0 ? 1 : 0;
                  if (missing != 0)
                      std::puts("files missing");
              },
              kRounds));
    if (problems != 0)
        std::printf("  (%zu problems found in the plan, none expected)\n", problems);
    return 0;
}
