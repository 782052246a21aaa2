// SPDX-License-Identifier: GPL-3.0-or-later
// A panel title drawn as a disabled label is: embossed in the highlight and
// shadow colours, whatever its font colour. Presses go through to the panel.
#pragma once

#include "fit_label.h"

class EmbossedLabel : public FitLabel {
public:
    EmbossedLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
