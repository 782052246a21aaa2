// SPDX-License-Identifier: GPL-3.0-or-later
// A lowered line across the widget's top: shadow, then highlight under it.
#pragma once

#include <QWidget>

class EtchedLine : public QWidget {
public:
    explicit EtchedLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
