// SPDX-License-Identifier: GPL-3.0-or-later
#include "tag_edit.h"

#include "single_line.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace {

// A key that produces one character; Ctrl and Alt combinations and Delete
// are commands, not characters.
bool isTypedCharacter(const QKeyEvent* e)
{
    constexpr auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return e->text().size() == 1 && !(e->modifiers() & commandModifiers) && e->key() != Qt::Key_Delete;
}

} // namespace

TagEdit::TagEdit(int limit, QWidget* parent) : QLineEdit(parent), limit_(limit)
{
    setMaxLength(limit);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (keepFirstLineOfInsertion(text))
            return; // the text set in its place has reported the change
        before_ = text;
        fitLimitTo(text);
        emit changed();
    });
}

// Qt's limit also cuts what the program sets, so it follows a longer text
// down until it is back at the user's limit.
void TagEdit::fitLimitTo(const QString& text)
{
    setMaxLength(std::max(limit_, static_cast<int>(text.size())));
}

// What came in, pasted or set, ends at its first line break, as in a
// single-line edit control; the text around it stays. The insertion ends at
// the cursor.
bool TagEdit::keepFirstLineOfInsertion(const QString& text)
{
    const auto cursor = static_cast<qsizetype>(cursorPosition());
    const qsizetype suffix = text.size() - cursor;
    qsizetype start = 0;
    const qsizetype prefixRoom = std::min(cursor, before_.size() - suffix);
    while (start < prefixRoom && text[start] == before_[start])
        ++start;
    const std::u16string_view inserted(reinterpret_cast<const char16_t*>(text.utf16()) + start,
                                       static_cast<std::size_t>(cursor - start));
    const auto keep = static_cast<qsizetype>(firstLineEnd(inserted));
    if (keep == static_cast<qsizetype>(inserted.size()))
        return false;
    const QString fixed = text.left(start + keep) + text.right(suffix);
    setText(fixed);
    setCursorPosition(static_cast<int>(start + keep));
    return true;
}

void TagEdit::setTextFromProgram(const QString& text)
{
    if (text == this->text())
        return;
    if (text.size() > maxLength())
        setMaxLength(static_cast<int>(text.size()));
    setText(text);
}

// A file dragged over a field is for the window, which opens it.
void TagEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->ignore();
    else
        QLineEdit::dragEnterEvent(event);
}

void TagEdit::keyPressEvent(QKeyEvent* event)
{
    if (onKeyPress && isTypedCharacter(event)) {
        QChar key = event->text().front();
        onKeyPress(key);
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
