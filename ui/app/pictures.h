// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon.
#pragma once

#include <QIcon>
#include <QList>

#include <array>

// The sizes the program's icon is drawn at for the desktop's icon theme.
inline constexpr std::array<int, 7> kProgramIconSizes = {16, 24, 32, 48, 64, 128, 256};
// A window system may draw every size a window's icon lists at its first
// showing: the window lists these, the larger ones are the theme's business.
inline constexpr int kLargestWindowIcon = 48;
inline const QList<int> kWindowsIconSizes = {16, 24, 32, 48, 256};

// Drawn from the SVG source, at the sizes up to kLargestWindowIcon.
QIcon programIcon();
