// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's files renamed as one step that never replaces a file: the plan
// checked before anything moves, then run through temporary names, so that
// a swap, a renumbering (a to b, b to c, c to a) and a new case of a file's
// own name go through, on file systems that ignore case too.
#pragma once

#include "rename_plan.h"
#include "rename_step.h"

#include <vector>

// Refuses two renames to one name (byte for byte; on Windows in any case,
// see foldedPath), a new name held by a file outside the plan, and a file
// that is not there. A name held by a file of the plan is free, since that
// file moves away; so is a new case of a file's own name where the file
// system ignores case (the name then names the file itself, and the file
// has no other name). Renames to the same name are left out. Nothing may
// move while the result is not empty.
std::vector<RenameProblem> checkRenames(const std::vector<FileRename>& renames);

// Runs a checked plan: every file to a temporary name beside its own (the
// name with ".tagueur-" and a random suffix, or those alone for a name too
// long to take them), then each to its new name. It
// is all or nothing: at the first failure every file goes back to its old
// name, and failed holds that failure, then any way back that the system
// refused too, with where that file stays (its new name, listed in done, or
// its temporary one). undo is made anew, holding the renames in done.
RenameResult runRenames(const std::vector<FileRename>& renames, RenameStep& undo);
