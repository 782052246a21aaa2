// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line edit box as the program's fields need it: the character limit
// bounds only what the user types or pastes, a text set by the program is
// never cut by it, text that comes in holds no line break, and changed()
// fires on every real change of the text.
#pragma once

#include <QLineEdit>

#include <functional>

class TagEdit : public QLineEdit {
    Q_OBJECT
public:
    TagEdit(int limit, QWidget* parent);

    // Replaces the text only when it differs.
    void setTextFromProgram(const QString& text);

    // Sees each typed character before the box takes it; a null character
    // drops it.
    std::function<void(QChar& key)> onKeyPress;

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void fitLimitTo(const QString& text);
    bool keepFirstLineOfInsertion(const QString& text);
    const int limit_;
    QString before_;
};
