// A side panel that the user drags out of the window: a press outside its
// list starts the drag at once, an outline follows the mouse, and the release
// floats the panel in a small tool window of its own.
#pragma once

#include <QFrame>
#include <QRubberBand>

#include <memory>

class DockPanel : public QFrame {
    Q_OBJECT
public:
    DockPanel(QColor colour, QWidget* parent);

    // Shown or hidden wherever the panel is: in the window, or floating.
    bool isShown() const;
    void setShown(bool shown);
    void toggleShown() { setShown(!isShown()); }
    bool isFloating() const { return floatingWindow_ != nullptr; }
    QWidget* floatingWindow() const { return floatingWindow_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void floatAt(const QRect& globalRect);

    std::unique_ptr<QRubberBand> outline_;
    QPoint grabOffset_;
    QWidget* floatingWindow_ = nullptr;
};
