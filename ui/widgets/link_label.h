// SPDX-License-Identifier: GPL-3.0-or-later
// A link in words that the keyboard reaches as a whole: Tab gives it the
// focus, which it shows, and Return, Enter or Space follow it, as a click
// does. A screen reader says its words, and finds, as an automation tool
// does, a link that it can press.
#pragma once

#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // As a click on the link does.
    void follow();

signals:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
