// SPDX-License-Identifier: GPL-3.0-or-later
// How a cell of the name dialogs' previews shows what is to happen to it, as
// the folder table shows its own marks: its text, an icon (refused, or a
// remark), greyed when it is left as it is, a hint, and words for a screen
// reader.
#pragma once

#include <QIcon>
#include <QStringList>
#include <QVariant>

struct CellMarks {
    bool refused = false;
    // A remark: the hint says what the text lost.
    bool noted = false;
    // Information only, such as the rule that split a name.
    bool told = false;
    bool greyed = false;
    QStringList hint;
    // Said after the text to a screen reader.
    QStringList words;
};

class PreviewMarks {
public:
    // For the roles of a cell; a null QVariant for the others.
    QVariant data(const QString& text, const CellMarks& marks, int role) const;

private:
    mutable QIcon refusedIcon_;
    mutable QIcon warningIcon_;
    mutable QIcon informationIcon_;
};
