#include "dock_panel.h"

#include <QMouseEvent>
#include <QVBoxLayout>

DockPanel::DockPanel(QColor colour, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

bool DockPanel::isShown() const
{
    return floatingWindow_ ? floatingWindow_->isVisible() : !isHidden();
}

void DockPanel::setShown(bool shown)
{
    if (floatingWindow_)
        floatingWindow_->setVisible(shown);
    else
        setVisible(shown);
}

void DockPanel::mousePressEvent(QMouseEvent* event)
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

void DockPanel::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void DockPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (outline_ && outline_->isVisible())
        outline_->move(event->globalPosition().toPoint() - grabOffset_);
}

void DockPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !outline_ || !outline_->isVisible())
        return;
    outline_->hide();
    floatAt(QRect(event->globalPosition().toPoint() - grabOffset_, size()));
}

void DockPanel::floatAt(const QRect& globalRect)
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
