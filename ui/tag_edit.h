// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line edit box as the program's fields need it: the limit, in bytes
// of the code page in force, bounds only what the user inserts, a text set by
// the program is never cut by it, an insertion holds no line break and comes
// in composed, and changed() fires on every real change of the text. Editing
// is a plain Qt line edit's: the cursor, the selection and undo stay where
// the user leaves them.
#pragma once

#include <QLineEdit>

#include <functional>

class InsertionValidator;

class TagEdit : public QLineEdit {
    Q_OBJECT
public:
    TagEdit(int limitInBytes, QWidget* parent);

    // Replaces the text only when it differs.
    void setTextFromProgram(const QString& text);

    // Sees each typed character before the box takes it; a null character
    // drops it.
    std::function<void(QChar& key)> onKeyPress;

    // QLineEdit's, with the insertion fitted to the field.
    void paste();

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    template <class Edit>
    void fittingInsertions(Edit edit);

    InsertionValidator* validator_;
};
