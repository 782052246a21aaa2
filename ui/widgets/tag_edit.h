// SPDX-License-Identifier: GPL-3.0-or-later
// widgets: the controls the window is made of, each knowing only itself.
// A single-line edit box as the program's fields need it: the limit, in bytes
// of the code page in force, bounds only what the user inserts, a text set by
// the program is never cut by it, an insertion holds no line break and comes
// in composed, and edited() tells only what the user did. Editing is a plain
// Qt line edit's: the cursor, the selection and undo stay where the user
// leaves them. A change of the text that neither the program nor the
// field's own editing made (a screen reader, voice input or a test robot
// sets the text whole, through the accessibility interface) is the user's
// too, and is taken as a paste of what it inserted.
#pragma once

#include "code_page.h"

#include <QLineEdit>

class InsertionValidator;

class TagEdit : public QLineEdit {
    Q_OBJECT
public:
    // digitsOnly: a typed key other than a digit is refused (a paste is
    // taken as it is).
    TagEdit(int limitInBytes, bool digitsOnly, const CodePage& page, QWidget* parent);

    // Bounds the next insertions; the text, the cursor and undo stay as they
    // are, even when the text is already longer.
    void setLimit(int limitInBytes);
    int limit() const;

    // Replaces the text only when it differs; tells nothing.
    void setTextFromProgram(const QString& text);

    // QLineEdit's, with the insertion fitted to the field.
    void paste();

signals:
    // The user changed the text: typing, pasting, dropping, undoing, or
    // through the accessibility interface.
    void edited();
    // A key that a digits-only field does not take.
    void keyRefused();
    // The user inserted more than the limit takes: only its start went in,
    // or nothing.
    void insertionCut();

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
    void takeTextChange();

    InsertionValidator* validator_;
    const bool digitsOnly_;
    // The text that edited() told last, or that the program set.
    QString heardText_;
    bool settingFromProgram_ = false;
};
