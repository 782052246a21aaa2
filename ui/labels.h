// Labels as the window's layout expects them.
#pragma once

#include <QLabel>

// Sizes itself to its text; an empty one is one blank wide.
class FitLabel : public QLabel {
public:
    FitLabel(const QString& text, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// A panel title drawn as a disabled label is: embossed in the highlight and
// shadow colours, whatever its font colour. Presses go through to the panel.
class EmbossedLabel : public FitLabel {
public:
    EmbossedLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
