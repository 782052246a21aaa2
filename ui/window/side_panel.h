// SPDX-License-Identifier: GPL-3.0-or-later
// A coloured side panel with an embossed title, hidden at start, which a
// button of the window shows and hides. The user drags it out of the window:
// a press outside its list starts the drag at once, an outline follows the
// mouse, and the release floats the panel in a small tool window of its own.
//
// Not a QDockWidget: those dock only into a QMainWindow's edge areas and
// float from their title bar, where these panels sit at fixed places over
// the fields and float from a press anywhere on them.
#pragma once

#include "window_design.h"

#include <QFrame>
#include <QRubberBand>

#include <memory>
#include <optional>

class DesignLayout;
class EmbossedLabel;
class QPushButton;

class SidePanel : public QFrame {
    Q_OBJECT
public:
    // Placed on the window's canvas by its layout; toggle shows and hides it.
    SidePanel(const design::SidePanel& design, DesignLayout& canvasLayout, QPushButton* toggle);

    // Shown or hidden wherever the panel is: in the window, or floating.
    bool isShown() const;
    void setShown(bool shown);
    bool isFloating() const { return floatingWindow_ != nullptr; }
    QWidget* floatingWindow() const { return floatingWindow_; }

    void setVisible(bool visible) override;

protected:
    // Places a child at design coordinates inside the panel.
    DesignLayout& inside() const { return *inside_; }
    EmbossedLabel* title() const { return title_; }
    double scale() const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void floatAt(const QRect& globalRect);

    DesignLayout* inside_;
    EmbossedLabel* title_;
    // Where the title goes once the panel first shows: fitting it to its
    // text loads the title's font, which a panel never opened need not.
    std::optional<QPoint> titleAt_;
    std::unique_ptr<QRubberBand> outline_;
    QPoint grabOffset_;
    QWidget* floatingWindow_ = nullptr;
};
