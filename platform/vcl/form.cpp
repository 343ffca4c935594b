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
    QPointer<QWidget> previous = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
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
    if (!PlacedAtScreenCentre(this))
        return;
    centreWithFrame_ = true;
    CentreOnScreen();
}

void TForm::CentreOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

bool TForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The window system frames a new window after it is shown, without telling the
    // widget: look again until it is first painted or activated.
    if (centreWithFrame_ &&
        (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate || event->type() == QEvent::Move)) {
        if (frameGeometry().size() != size()) {
            centreWithFrame_ = false;
            CentreOnScreen();
        } else if (event->type() == QEvent::WindowActivate) {
            centreWithFrame_ = false; // no frame will come
        }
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm() == this)
        Application->Terminate();
}
