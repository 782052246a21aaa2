// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a batch's files as a question or a summary lists them: the
// file's own name, one a line, and a long list cut short.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The name part of a path as the core holds it.
QString batchFileName(const std::string& path);
// One name a line, each after a dash; past the first few, how many more.
QString batchFileNames(const std::vector<std::string>& paths);
// The same for lines that say more than the name.
QString batchLines(const QStringList& lines);
