// The window set: creation into the global pointer, the main form, and the end of the program.
#include <QTimer>
#include <QtTest>

#include "platform/vcl/application.h"

namespace {

class CountedForm;
CountedForm* MainWindow = nullptr;
CountedForm* OtherWindow = nullptr;
CountedForm* SeenDuringCreate = nullptr;

class CountedForm : public TForm {
public:
    CountedForm()
    {
        ++alive;
        connect(this, &TForm::Create, this, [this] {
            if (!SeenDuringCreate)
                SeenDuringCreate = MainWindow == this ? MainWindow : nullptr;
        });
    }
    ~CountedForm() override { --alive; }
    static int alive;
};
int CountedForm::alive = 0;

} // namespace

// Runs the whole start-up as the program does; the main window's creation handler must
// already see its pointer, and closing the main window ends the loop even while the
// other window is shown.
int main(int argc, char** argv)
{
    int failures = 0;
    auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            ++failures;
            qWarning("FAIL: %s", what);
        }
    };
    {
        TApplication app(argc, argv);
        Application->Initialize();
        Application->SetTitle(QStringLiteral("Krzywnik 2.0"));
        Application->CreateForm(MainWindow);
        Application->CreateForm(OtherWindow);
        check(SeenDuringCreate == MainWindow, "the pointer holds the window during its creation handler");
        check(Application->MainForm() == MainWindow, "the first window is the main form");
        check(!OtherWindow->isVisible(), "the second window starts hidden");
        check(Application->Title() == QStringLiteral("Krzywnik 2.0"), "the title");

        bool otherShownAtClose = false;
        QTimer::singleShot(0, [&] {
            OtherWindow->SetVisible(true);
            QTimer::singleShot(0, [&] {
                otherShownAtClose = OtherWindow->isVisible();
                MainWindow->close();
            });
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            app.exit(1);
        });
        watchdog.start(10000);
        Application->Run();
        check(otherShownAtClose, "the other window was shown when the main window closed");
        check(!timedOut, "closing the main window ends the loop");
        check(CountedForm::alive == 2, "the windows live until the application ends");
    }
    check(CountedForm::alive == 0, "the application destroys its windows");
    if (failures == 0)
        qInfo("PASS: window set");
    return failures == 0 ? 0 : 1;
}
