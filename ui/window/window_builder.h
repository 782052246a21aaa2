// SPDX-License-Identifier: GPL-3.0-or-later
// Makes every control of the main window from its design, on the window's
// canvas: each at its place with its texts, hints and looks, named, stacked
// and in the order of the Tab key. The side panels own their wiring; the
// window wires the rest.
#pragma once

#include "step_runner.h"
#include "window_controls.h"

class DesignLayout;
class EditingSession;

// layout: the canvas's own. The panels' lists fill the session's fields and
// run what the user does through run.
WindowControls buildWindowControls(DesignLayout& layout, EditingSession& session, const StepRunner& run);
