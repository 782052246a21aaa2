// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_pattern_box.h"

#include <QLineEdit>

// Sets up an editable combo box over the remembered patterns, which passes on its text changes as
// patternChanged.
NamePatternBox::NamePatternBox(const QStringList& remembered, const QString& firstPattern, QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // The list holds the patterns used, not those merely typed.
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(false);
    addItems(remembered);
    setEditText(remembered.isEmpty() ? firstPattern : remembered.first());
    setMinimumContentsLength(30);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Connected after the first text is set, which therefore emits nothing:
    // NamePatternDialog::start asks for the first preview itself.
    connect(this, &QComboBox::editTextChanged, this, &NamePatternBox::patternChanged);
}
