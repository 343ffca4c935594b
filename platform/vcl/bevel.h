// TBevel: a lowered line along the top edge, dividing a window's parts.
#pragma once

#include <QFrame>

// Of a bevel's shapes the windows use only the top line: QFrame's sunken line, kept to
// the top two rows. It takes the clicks that land on it, for nothing: they do not reach
// the control beneath.
class TBevel : public QFrame {
    Q_OBJECT

public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
