// SPDX-License-Identifier: GPL-3.0-or-later
#include "tag_edit.h"

#include "insertion_validator.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// A key that produces one character; Ctrl and Alt combinations and Delete
// are commands, not characters.
bool isTypedCharacter(const QKeyEvent* e)
{
    constexpr auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return e->text().size() == 1 && !(e->modifiers() & commandModifiers) && e->key() != Qt::Key_Delete;
}

} // namespace

TagEdit::TagEdit(int limitInBytes, bool digitsOnly, const CodePage& page, QWidget* parent)
    : QLineEdit(parent), validator_(new InsertionValidator(limitInBytes, page, this)), digitsOnly_(digitsOnly)
{
    setValidator(validator_);
    connect(this, &QLineEdit::textChanged, validator_, &InsertionValidator::setTextBefore);
    connect(this, &QLineEdit::textEdited, this, &TagEdit::edited);
}

// Every way the user inserts text runs through here: an insertion that the
// validator refused, and that Qt therefore undid, goes in again fitted, as
// an edit of its own that undo takes back.
template <class Edit>
void TagEdit::fittingInsertions(Edit edit)
{
    const QString before = text();
    validator_->takeFittedInsertion();
    edit();
    const std::optional<QString> fitted = validator_->takeFittedInsertion();
    // Undo and redo are validated too, but never undone by Qt.
    if (fitted && !fitted->isEmpty() && text() == before)
        insert(*fitted);
}

// Not QLineEdit::setMaxLength, which would cut the text and clear undo.
void TagEdit::setLimit(int limitInBytes) { validator_->setLimit(limitInBytes); }

int TagEdit::limit() const { return validator_->limit(); }

void TagEdit::setTextFromProgram(const QString& text)
{
    if (text == this->text())
        return;
    validator_->setTakeAnything(true);
    setText(text);
    validator_->setTakeAnything(false);
}

void TagEdit::paste()
{
    fittingInsertions([this] { QLineEdit::paste(); });
}

// A file dragged over a field is for the window, which opens it.
void TagEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->ignore();
    else
        QLineEdit::dragEnterEvent(event);
}

void TagEdit::dropEvent(QDropEvent* event)
{
    fittingInsertions([&] { QLineEdit::dropEvent(event); });
}

void TagEdit::inputMethodEvent(QInputMethodEvent* event)
{
    fittingInsertions([&] { QLineEdit::inputMethodEvent(event); });
}

// The middle button pastes the selection on X11.
void TagEdit::mouseReleaseEvent(QMouseEvent* event)
{
    fittingInsertions([&] { QLineEdit::mouseReleaseEvent(event); });
}

void TagEdit::contextMenuEvent(QContextMenuEvent* event)
{
    fittingInsertions([&] { QLineEdit::contextMenuEvent(event); });
}

// A key filter rather than a QValidator: a validator would also refuse
// pasted text, which these fields take as it is.
void TagEdit::keyPressEvent(QKeyEvent* event)
{
    if (digitsOnly_ && isTypedCharacter(event)) {
        const QChar key = event->text().front();
        if (key != u'\b' && (key < u'0' || key > u'9')) {
            event->accept();
            emit keyRefused();
            return;
        }
    }
    fittingInsertions([&] { QLineEdit::keyPressEvent(event); });
}
