// The application object: title, the windows it owns, the message loop, message boxes
// and the default display of errors that escape a handler.
#pragma once

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

#include "platform/vcl/form.h"
#include "platform/vcl/key_names.h"
#include "platform/vcl/run_settings.h"

class Exception;

// Message box flags, as the windows pass them.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int IDOK = 1;

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    void Initialize();
    QString Title() const { return title_; }

    // Qt's own texts (context menus, standard buttons) in the language of the
    // locale, where Qt has a translation for it; English otherwise. The
    // constructor loads them for the system locale.
    void LoadQtTexts(const QLocale& locale);
    void SetTitle(const QString& title);

    // Creates a window into its global pointer, which holds it before the window's
    // creation handler runs. The first window so created is the main form.
    template <typename Form>
    void CreateForm(Form*& reference)
    {
        reference = new Form();
        Adopt(reference);
        reference->DoCreate();
    }
    // Destroys a window made by CreateForm before the application ends.
    void DestroyForm(QWidget* form);

    TForm* MainForm() const { return mainForm_; }

    // Runs the message loop until the main form closes.
    void Run();
    void Terminate();

    // A modal box with one OK button, owned by the active window; MB_ICONERROR in
    // flags gives it the error icon, otherwise it has none.
    int MessageBox(const QString& text, const QString& caption, int flags);

    // The default error display: the message, with a full stop where it lacks one,
    // in an error box captioned with the title.
    void ShowException(const Exception& error);

    // Shows the exception being handled (inside a catch block) in the default display.
    void HandleException();

    // Shows whatever a handler throws, so that the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Adopt(TForm* form);

    RunSettings runSettings_;
    QString title_;
    QTranslator qtTexts_;
    KeyNamesAsOnTheKeys keyNames_;
    TForm* mainForm_ = nullptr;
    std::vector<QPointer<QWidget>> forms_;
    bool showingError_ = false;
};

extern TApplication* Application;

// Runs a handler's body; whatever it throws goes to the default error display here,
// before it could cross Qt's own code between the event and the handler.
template <typename Body>
void Guarded(Body&& body)
{
    try {
        body();
    } catch (...) {
        if (Application)
            Application->HandleException();
    }
}

// The message with the default display's full stop rule applied.
std::string WithFullStop(const std::string& message);
