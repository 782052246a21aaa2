// SPDX-License-Identifier: GPL-3.0-or-later
// The field of a file-name pattern: typed, or one of the last patterns
// used picked from its list, newest first. It tells each change of the text.
#pragma once

#include <QComboBox>
#include <QStringList>

class NamePatternBox : public QComboBox {
    Q_OBJECT
public:
    // remembered: newest first; the first is the field's text at start,
    // firstPattern when there is none.
    NamePatternBox(const QStringList& remembered, const QString& firstPattern, QWidget* parent);

    QString pattern() const { return currentText(); }

signals:
    void patternChanged(const QString& pattern);
};
