// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_panel.h"

#include "design_layout.h"
#include "embossed_label.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Qt has no active-caption colour: Windows' default stands in.
const QColor kActiveCaption(153, 180, 209);

} // namespace

SidePanel::SidePanel(const design::SidePanel& design, DesignLayout& canvasLayout, QPushButton* toggle)
    : QFrame(canvasLayout.parentWidget())
{
    QWidget* canvas = canvasLayout.parentWidget();
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    QPalette p = palette();
    p.setColor(QPalette::Window, design.colour == design::PanelColour::ActiveCaption
                                     ? kActiveCaption
                                     : canvas->palette().color(QPalette::Highlight));
    setPalette(p);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    hide();
    canvasLayout.place(this, design.at, design.stretches ? AnchorsAll : AnchorsLeftTop);

    inside_ = new DesignLayout(this, design.at.size(), canvasLayout.scale(), false);
    title_ = new EmbossedLabel(QString::fromUtf8(design.title), this);
    title_->setFont(design::panelTitleFont(canvasLayout.scale()));
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::WindowText, design.titleColour);
    title_->setPalette(titlePalette);
    titleAt_ = design.titleAt;

    connect(toggle, &QPushButton::clicked, this, [this] { setShown(!isShown()); });
}

// The layout places what it holds as the panel shows, before it paints.
void SidePanel::setVisible(bool visible)
{
    if (visible && titleAt_) {
        inside_->placeFitted(title_, *titleAt_);
        titleAt_.reset();
    }
    QFrame::setVisible(visible);
}

double SidePanel::scale() const { return inside_->scale(); }

bool SidePanel::isShown() const
{
    return floatingWindow_ ? floatingWindow_->isVisible() : !isHidden();
}

void SidePanel::setShown(bool shown)
{
    if (floatingWindow_)
        floatingWindow_->setVisible(shown);
    else
        setVisible(shown);
}

void SidePanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    grabOffset_ = event->position().toPoint();
    if (!outline_)
        outline_ = std::make_unique<QRubberBand>(QRubberBand::Rectangle);
    outline_->setGeometry(QRect(mapToGlobal(QPoint(0, 0)), size()));
    outline_->show();
    event->accept();
}

void SidePanel::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void SidePanel::mouseMoveEvent(QMouseEvent* event)
{
    if (outline_ && outline_->isVisible())
        outline_->move(event->globalPosition().toPoint() - grabOffset_);
}

void SidePanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !outline_ || !outline_->isVisible())
        return;
    outline_->hide();
    floatAt(QRect(event->globalPosition().toPoint() - grabOffset_, size()));
}

void SidePanel::floatAt(const QRect& globalRect)
{
    if (floatingWindow_) {
        floatingWindow_->move(globalRect.topLeft());
        return;
    }
    floatingWindow_ = new QWidget(window(), Qt::Tool | Qt::WindowStaysOnTopHint);
    floatingWindow_->setMaximumWidth(maximumWidth());
    auto* layout = new QVBoxLayout(floatingWindow_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    show();
    floatingWindow_->resize(globalRect.size());
    floatingWindow_->move(globalRect.topLeft());
    floatingWindow_->show();
}
