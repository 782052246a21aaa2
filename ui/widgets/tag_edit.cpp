// SPDX-License-Identifier: GPL-3.0-or-later
#include "tag_edit.h"

#include "insertion_validator.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// A key that produces one character; Ctrl and Alt combinations and Delete
// are commands, not characters.
bool isTypedCharacter(const QKeyEvent* e)
{
    constexpr auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return e->text().size() == 1 && !(e->modifiers() & commandModifiers) && e->key() != Qt::Key_Delete;
}

// What a change of the whole text put in place of what: the part of after
// that replaced a part of before, leaving out what the two share at their
// start and at their end, in whole characters of after.
struct Splice {
    qsizetype start;
    qsizetype removed;
    QString inserted;
};

Splice spliceBetween(const QString& before, const QString& after)
{
    const qsizetype shortest = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shortest && before[start] == after[start])
        ++start;
    qsizetype sharedEnd = 0;
    while (sharedEnd < shortest - start && before[before.size() - 1 - sharedEnd] == after[after.size() - 1 - sharedEnd])
        ++sharedEnd;
    // An accent added to a letter replaces the letter: it comes in composed.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, after);
    const auto inside = [&](qsizetype at) {
        finder.setPosition(at);
        return at > 0 && at < after.size() && !finder.isAtBoundary();
    };
    if (inside(start))
        start = finder.toPreviousBoundary();
    if (inside(after.size() - sharedEnd))
        sharedEnd = after.size() - finder.toNextBoundary();
    return {start, before.size() - sharedEnd - start, after.mid(start, after.size() - sharedEnd - start)};
}

} // namespace

TagEdit::TagEdit(int limitInBytes, bool digitsOnly, const CodePage& page, QWidget* parent)
    : QLineEdit(parent), validator_(new InsertionValidator(limitInBytes, page, this)), digitsOnly_(digitsOnly)
{
    setValidator(validator_);
    connect(this, &QLineEdit::textEdited, this, [this] {
        heardText_ = text();
        emit edited();
    });
    connect(this, &QLineEdit::textChanged, this, &TagEdit::takeTextChange);
}

// QLineEdit::setText, by which the accessibility interface sets, inserts
// and deletes, tells only textChanged, and clears undo. Such a change goes
// in again as the user's paste of what it inserted over what it removed:
// fitted as any insertion, one step of undo, and told. The text edited()
// told and the program's own pass; so does the late textChanged of an edit
// whose edited() made the program set the text again.
void TagEdit::takeTextChange()
{
    validator_->setTextBefore(text());
    if (settingFromProgram_ || text() == heardText_) {
        heardText_ = text();
        return;
    }
    const Splice splice = spliceBetween(heardText_, text());
    setTextFromProgram(heardText_);
    setSelection(static_cast<int>(splice.start), static_cast<int>(splice.removed));
    fittingInsertions([&] { insert(splice.inserted); });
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
    if (!fitted || text() != before)
        return;
    const bool cut = validator_->fittedInsertionWasCut();
    if (!fitted->isEmpty())
        insert(*fitted);
    if (cut)
        emit insertionCut();
}

// Not QLineEdit::setMaxLength, which would cut the text and clear undo.
void TagEdit::setLimit(int limitInBytes) { validator_->setLimit(limitInBytes); }

int TagEdit::limit() const { return validator_->limit(); }

void TagEdit::setTextFromProgram(const QString& text)
{
    if (text == this->text())
        return;
    const QScopedValueRollback fromProgram(settingFromProgram_, true);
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
