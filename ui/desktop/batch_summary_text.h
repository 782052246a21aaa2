// SPDX-License-Identifier: GPL-3.0-or-later
// The one summary at the end of a write or an undo of the folder: how many
// files went, then each file that did not, with its name and why.
#pragma once

#include "batch_outcome.h"

#include <QString>

enum class BatchStep { Write, Undo };

QString batchSummaryText(BatchStep step, const BatchOutcome& outcome);
// Some file failed, or went without its ID3v2 tag: the box warns.
bool batchSummaryWarns(const BatchOutcome& outcome);
