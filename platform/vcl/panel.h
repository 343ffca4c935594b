// TPanel: a framed area that reports clicks.
#pragma once

#include <QFrame>

// The frame is QFrame's: the form file gives the shape and shadow (a raised outer and a
// lowered inner bevel, one pixel each, is a raised box of line width 1).
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

signals:
    // A left-button press and release both on the panel itself, not on a control on it.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
