// TBevel: a lowered line along the top edge, dividing a window's parts.
#pragma once

#include <QWidget>

// Of a bevel's shapes the windows use only the top line, so that is the one it draws.
// It takes the clicks that land on it, for nothing: they do not reach the control beneath.
class TBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
