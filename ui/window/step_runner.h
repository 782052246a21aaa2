// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one thing the user asked for as a step of the window: a failure that
// leaves it is shown in the error box, and the window then shows what the
// editing session holds. False when the step failed.
#pragma once

#include <functional>

using StepRunner = std::function<bool(const std::function<void()>& step)>;
