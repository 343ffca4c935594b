// The application object.
#include "platform/vcl/application.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <exception>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/accessibility.h"
#include "platform/vcl/decimal_separator.h"
#include "platform/vcl/regional_settings.h"

// Sets up the program's one application object, keeps the windows it creates and turns exceptions
// that escape event handlers into an error box. The constructor publishes the global pointer;
// forms are then adopted one by one, the first becoming the main form, which Run shows before
// entering the message loop. The forms are held by weak pointers, so a window destroyed elsewhere
// leaves a null entry and not a dangling one.
TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Application = this;
    setQuitOnLastWindowClosed(false); // only the main form ends the program
    InstallAccessibility();
    WatchRegionalSettings();
    LoadQtTexts(QLocale::system());
}

void TApplication::LoadQtTexts(const QLocale& locale)
{
    // Qt asks the translator installed last first, so keyNames_ has to come off and go back on
    // after qtTexts_. If no translation loads for the locale, it is the only one of the two
    // installed.
    removeTranslator(&keyNames_);
    removeTranslator(&qtTexts_);
    if (qtTexts_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
    installTranslator(&keyNames_); // asked first: the keys keep the names they bear
}

TApplication::~TApplication()
{
    // Newest first, while the QApplication base that widgets depend on still exists. Entries for
    // windows already gone are null, and deleting null does nothing.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete it->data();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    ReadDecimalSeparator();
}

void TApplication::SetTitle(const QString& title)
{
    title_ = title;
    setApplicationName(title); // not the display name, which Qt would append to every caption
}

// CreateForm calls this before the form's creation handler, so that handler already finds the main
// form set.
void TApplication::Adopt(TForm* form)
{
    forms_.emplace_back(form);
    if (!mainForm_)
        mainForm_ = form;
    if (!windowIcon().isNull())
        form->setWindowIcon(windowIcon());
}

void TApplication::DestroyForm(QWidget* form)
{
    // Unlisted before it is deleted, so the destructor cannot delete it again; stale entries go
    // too. After the main form is destroyed, the next form adopted takes its place.
    std::erase_if(forms_, [form](const QPointer<QWidget>& p) { return p == form || p.isNull(); });
    if (mainForm_ == form)
        mainForm_ = nullptr;
    delete form;
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->show();
    exec();
}

void TApplication::Terminate()
{
    quit();
}

int TApplication::MessageBox(const QString& text, const QString& caption, int flags)
{
    // The window and control that had the focus get it back when the box closes.
    const QPointer<QWidget> previousWindow = activeWindow();
    const QPointer<QWidget> previousFocus = focusWidget();
    QMessageBox box(previousWindow);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(caption);
    box.setText(text);
    box.setIcon((flags & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // The box runs an event loop in which either widget may be destroyed; its pointer is then null
    // and the step is skipped.
    if (previousWindow)
        previousWindow->activateWindow();
    if (previousFocus)
        previousFocus->setFocus(Qt::OtherFocusReason);
    return IDOK;
}

std::string WithFullStop(const std::string& message)
{
    // Compares character codes: "not found" ends in 'd' (100), above '.' (46), and gets a stop,
    // while "Stop!" ends in '!' (33) and stays. The cast keeps UTF-8 bytes from 128 up from
    // counting as negative where char is signed.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

void TApplication::ShowException(const Exception& error)
{
    MessageBox(QString::fromStdString(WithFullStop(error.Message())), title_, MB_OK | MB_ICONERROR);
}

void TApplication::HandleException()
{
    // An error inside the error box's own loop is not shown again: one box at a time.
    if (showingError_) {
        std::fputs("krzywnik: an error while an error box was open\n", stderr);
        return;
    }
    showingError_ = true;
    try {
        try {
            // Rethrows the exception being handled to sort it by type; outside a catch block this
            // would end the program. The outer try catches what the box itself throws, so the flag
            // is always lowered again.
            throw;
        } catch (const Exception& error) {
            ShowException(error);
        } catch (const std::exception& error) {
            ShowException(Exception(error.what()));
        } catch (...) {
            ShowException(Exception(""));
        }
    } catch (...) {
        std::fputs("krzywnik: the error box itself failed\n", stderr);
    }
    showingError_ = false;
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Read before the event is passed on, so its receivers run after the separator has been
    // updated.
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Stopped here because an exception must not unwind through Qt's event loop; the event
        // then counts as not handled.
        HandleException();
    }
    return false;
}
