// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not take its new name, or get its old one back, in French.
#pragma once

#include "rename_plan.h"

#include <QString>

QString renameProblemText(const RenameProblem& problem);
