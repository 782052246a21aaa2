// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_layout.h"

#include <QWidget>

#include <cmath>

DesignLayout::DesignLayout(QWidget* parent, QSize designSize, double scale, bool extentIsMinimum)
    : QLayout(parent), designSize_(designSize), scale_(scale), extentIsMinimum_(extentIsMinimum)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

DesignLayout::~DesignLayout()
{
    for (const Entry& e : entries_)
        delete e.item;
}

int DesignLayout::scaled(int v) const { return static_cast<int>(std::lround(v * scale_)); }

QRect DesignLayout::scaled(QRect r) const
{
    return {scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height())};
}

void DesignLayout::add(QWidget* widget, QRect scaledRect, unsigned anchors, Sizing sizing)
{
    addChildWidget(widget);
    entries_.push_back({new QWidgetItem(widget), scaledRect, anchors, sizing});
    widget->setGeometry(geometryFor(entries_.back(), scaled(QRect({}, designSize_)).size()));
    invalidate();
}

void DesignLayout::place(QWidget* widget, QRect designRect, unsigned anchors)
{
    add(widget, scaled(designRect), anchors, Sizing::Fixed);
}

void DesignLayout::placeFitted(QWidget* widget, QPoint designTopLeft)
{
    add(widget, QRect(scaled(designTopLeft.x()), scaled(designTopLeft.y()), 1, 1), AnchorsLeftTop, Sizing::FitFromLeft);
}

void DesignLayout::placeFittedRightAligned(QWidget* widget, QPoint designTopRight)
{
    const QPoint topRight(scaled(designTopRight.x()), scaled(designTopRight.y()));
    add(widget, QRect(topRight - QPoint(1, 0), QSize(1, 1)), AnchorsLeftTop, Sizing::FitFromRight);
}

void DesignLayout::addItem(QLayoutItem* item)
{
    entries_.push_back({item, item->geometry(), AnchorsLeftTop, Sizing::Fixed});
}

int DesignLayout::count() const { return static_cast<int>(entries_.size()); }

QLayoutItem* DesignLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? entries_[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* DesignLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = entries_[static_cast<std::size_t>(index)].item;
    entries_.erase(entries_.begin() + index);
    return item;
}

QSize DesignLayout::sizeHint() const { return scaled(QRect({}, designSize_)).size(); }

QSize DesignLayout::minimumSize() const
{
    if (!extentIsMinimum_)
        return {0, 0};
    QRect extent;
    for (const Entry& e : entries_)
        extent |= geometryFor(e, sizeHint());
    return {extent.right() + 1, extent.bottom() + 1};
}

QRect DesignLayout::geometryFor(const Entry& e, QSize parentSize) const
{
    const QSize design = scaled(QRect({}, designSize_)).size();
    const int dw = parentSize.width() - design.width();
    const int dh = parentSize.height() - design.height();
    QRect r = e.rect;
    if (e.sizing != Sizing::Fixed) {
        const QSize fitted = e.item->widget()->sizeHint();
        if (e.sizing == Sizing::FitFromRight)
            return QRect(QPoint(r.right() + 1 - fitted.width(), r.top()), fitted);
        return QRect(r.topLeft(), fitted);
    }
    if (e.anchors & AlignBottom)
        return QRect(1, parentSize.height() - 1 - r.height(), parentSize.width() - 2, r.height());
    if (e.anchors & AnchorRight) {
        if (e.anchors & AnchorLeft)
            r.setWidth(r.width() + dw);
        else
            r.moveLeft(r.left() + dw);
    }
    if (e.anchors & AnchorBottom) {
        if (e.anchors & AnchorTop)
            r.setHeight(r.height() + dh);
        else
            r.moveTop(r.top() + dh);
    }
    return r;
}

void DesignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Places count from the parent's corner, its frame included, as panels
    // place their children.
    const QSize parentSize = parentWidget() ? parentWidget()->size() : rect.size();
    for (const Entry& e : entries_) {
        QRect r = geometryFor(e, parentSize);
        if (QWidget* w = e.item->widget())
            r.setSize(r.size().boundedTo(w->maximumSize()).expandedTo(w->minimumSize()));
        e.item->widget() ? e.item->widget()->setGeometry(r) : e.item->setGeometry(r);
    }
}
