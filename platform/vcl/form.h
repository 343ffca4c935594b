// The base of the program's windows: creation and resize events, the first placement, Visible.
#pragma once

#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // Showing a hidden window brings it to the front, active, in the state and at the
    // place it last had; setting it on a visible window changes nothing.
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible);

    // Runs the window modally and returns when it closes.
    void ShowModal();

    // Called once the window is built and its global pointer is set.
    void DoCreate() { emit Create(); }

signals:
    void Create();
    void Resize();
    void Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceOnFirstShow();
    void PlaceAgain(bool framed);
    void CentreOnScreen();

    bool placed_ = false;
    // Placed before the window system had framed the window: placed again, frame and all,
    // as soon as the frame is known.
    bool placeWithFrame_ = false;
    class QEventLoop* modalLoop_ = nullptr;
};
