#include "tag_edit.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// A key that produces one character; Ctrl and Alt combinations and Delete
// are commands, not characters.
bool IsTypedCharacter(const QKeyEvent* e)
{
    constexpr auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return e->text().size() == 1 && !(e->modifiers() & commandModifiers) && e->key() != Qt::Key_Delete;
}

} // namespace

TagEdit::TagEdit(int limit, QWidget* parent) : QLineEdit(parent), limit_(limit)
{
    setMaxLength(limit);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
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

void TagEdit::setTextFromProgram(const QString& text)
{
    if (text == this->text())
        return;
    if (text.size() > maxLength())
        setMaxLength(static_cast<int>(text.size()));
    setText(text);
}

void TagEdit::keyPressEvent(QKeyEvent* event)
{
    if (onKeyPress && IsTypedCharacter(event)) {
        QChar key = event->text().front();
        onKeyPress(key);
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
