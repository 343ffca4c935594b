// Krzywnik: the application object, its title, the two long-lived windows and the loop.
#include <QIcon>

#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"
#include "platform/vcl/fonts.h"
#include "platform/vcl/graphical_session.h"
#include "platform/vcl/termination_signals.h"

#include <optional>

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, KRZYWNIK_VERSION))
        return *answered;
    RequireGraphicalSession(argc, argv);
    Q_INIT_RESOURCE(mafkel);
    TApplication application(argc, argv);
    EndRunOnTerminationSignals(application);
    application.setApplicationVersion(QStringLiteral(KRZYWNIK_VERSION));
    // Desktops match the running program to its entry (and its icon) by this name.
    application.setDesktopFileName(QStringLiteral("org.example.Krzywnik"));
    application.setWindowIcon(QIcon(QStringLiteral(":/icon.xpm")));
    InstallFontSubstitutes();
    try {
        Application->Initialize();
        Application->SetTitle(QStringLiteral("Krzywnik 2.0"));
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return 0;
}
