// The base of the program's windows.
#include "platform/vcl/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include "platform/vcl/application.h"
#include "platform/vcl/form_properties.h"
#include "platform/vcl/window_placement.h"

// Carries a window through showing, placing, modal running and closing. The first showEvent places
// a parentless window before its frame is known; event() then watches for the frame and settles
// the place once, after which the position is left alone. placed_ and placeWithFrame_ hold that
// state between the calls. ShowModal runs a nested loop that hideEvent ends, and closing the main
// window terminates the application.
TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

void TForm::SetVisible(bool visible)
{
    if (visible == isVisible())
        return;
    if (!visible) {
        hide();
        return;
    }
    show();
    raise();
    activateWindow();
}

void TForm::ShowModal()
{
    // A guarded pointer, as the earlier window may be destroyed while the loop runs.
    QPointer<QWidget> previous = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    // A handler run by show() may already have hidden the window; no further hide event would then
    // end the loop.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    if (previous)
        previous->activateWindow();
}

void TForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (modalLoop_)
        modalLoop_->quit();
}

void TForm::PlaceOnFirstShow()
{
    if (placed_ || parentWidget())
        return;
    placed_ = true;
    placeWithFrame_ = true;
    if (PlacedAtScreenCentre(this))
        CentreOnScreen();
    else
        PlaceBesideMainWindow(this, Application ? Application->MainForm() : nullptr, false);
}

void TForm::PlaceAgain(bool framed)
{
    // Cleared before any move, whose Move event comes back through event() and would place the
    // window again.
    placeWithFrame_ = false; // from here on the place is the user's
    if (!PlacedAtScreenCentre(this))
        PlaceBesideMainWindow(this, Application ? Application->MainForm() : nullptr, true);
    else if (framed)
        CentreOnScreen();
}

void TForm::CentreOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    // Counts the frame in: a free area of 1920 by 1040 at the origin has its centre at (959, 519),
    // so a 400 by 300 window goes to (759, 369).
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

bool TForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The window system frames a new window after it is shown, without telling the
    // widget: look again until it is first painted or activated.
    if (placeWithFrame_ &&
        (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate || event->type() == QEvent::Move)) {
        const bool framed = frameGeometry().size() != size();
        // Activated without a frame: no frame will come, and the place the window system
        // gave is final.
        if (framed || event->type() == QEvent::WindowActivate)
            PlaceAgain(framed);
    }
    return handled;
}

void TForm::showEvent(QShowEvent* event)
{
    PlaceOnFirstShow();
    QWidget::showEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit Resize();
}

void TForm::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed even when the pointer has left it; that
    // is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm() == this)
        Application->Terminate();
}
