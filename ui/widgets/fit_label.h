// SPDX-License-Identifier: GPL-3.0-or-later
// A label that sizes itself to its text; an empty one is one blank wide.
#pragma once

#include <QLabel>

class FitLabel : public QLabel {
public:
    FitLabel(const QString& text, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
