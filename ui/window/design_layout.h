// SPDX-License-Identifier: GPL-3.0-or-later
// Places widgets at fixed design coordinates, scaled for the font, and keeps
// anchored ones at their distance from the parent's right and bottom edges.
#pragma once

#include <QLayout>
#include <QRect>

#include <vector>

enum Anchor : unsigned {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
    AnchorsLeftTop = AnchorLeft | AnchorTop,
    AnchorsAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom,
    // Fills the inside of a 1-pixel frame in width, at the bottom, at its own height.
    AlignBottom = 16,
};

class DesignLayout : public QLayout {
public:
    // designSize: the parent's client size the coordinates were drawn for.
    // The layout's minimum is the extent of its widgets when extentIsMinimum.
    DesignLayout(QWidget* parent, QSize designSize, double scale, bool extentIsMinimum);
    ~DesignLayout() override;

    void place(QWidget* widget, QRect designRect, unsigned anchors = AnchorsLeftTop);
    // Widgets that size themselves (labels): by their left or by their right edge.
    void placeFitted(QWidget* widget, QPoint designTopLeft);
    void placeFittedRightAligned(QWidget* widget, QPoint designTopRight);

    double scale() const { return scale_; }
    int scaled(int v) const;
    QRect scaled(QRect r) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    enum class Sizing { Fixed, FitFromLeft, FitFromRight };
    struct Entry {
        QLayoutItem* item;
        QRect rect; // scaled; for fitted widgets only the edge and top count
        unsigned anchors;
        Sizing sizing;
    };
    void add(QWidget* widget, QRect scaledRect, unsigned anchors, Sizing sizing);
    QRect geometryFor(const Entry& e, QSize parentSize) const;

    std::vector<Entry> entries_;
    QSize designSize_;
    double scale_;
    bool extentIsMinimum_;
};
