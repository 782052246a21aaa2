// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that Enter presses too while it has the focus, as Space does.
#pragma once

#include <QPushButton>

class PushButton : public QPushButton {
public:
    PushButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
