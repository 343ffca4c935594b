// The about window's handlers: the help text, closing on a click, and the two contact links.
#include "forms/mafkel___.h"

#include <QShortcut>
#include <string>

#include "forms/contact.h"
#include "platform/vcl/application.h"
#include "platform/vcl/form_properties.h"
#include "platform/vcl/shell.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ApplyFormProperties(this);
    Label5->setText(QString::fromUtf8(kContactAddress));
    Label6->setText(QString::fromUtf8(kWebPage));
    // Escape closes it as a click does, so that a keyboard user who opened it with F1 can
    // leave it; no other key does anything.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TForm3::FormClick);
}

void TForm3::FormCreate()
{
    Label7->setText(QStringLiteral("Program działa w następujący sposób:\nWybieramy rząd funkcji, dokładność wykresu "
                                   "(im mniejsza wartość tym większa dokładność), przedział w którym chcemy widzieć "
                                   "naszą funkcję na wykresie i wpisujemy w tablicę współczynniki przy kolejnych "
                                   "potęgach x."));
}

void TForm3::FormClick()
{
    close();
}

void TForm3::Label5Click()
{
    Guarded([] {
        // Appended piece by piece: GCC 12 takes the temporary of `string + char*` for a
        // write out of bounds (a false -Warray-bounds, its bug 105651).
        std::string request = "mailto:";
        request.append(kContactAddress).append("?subject=Temacik");
        ShellExecuteA(GetDesktopWindow(), "open", request.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    });
}

void TForm3::Label6Click()
{
    Guarded([] { ShellExecuteA(GetDesktopWindow(), "open", kWebPage, nullptr, nullptr, SW_SHOWNORMAL); });
}

namespace {

// A link lights up under the pointer and goes quiet again when it leaves.
void Highlight(TLabel* link)
{
    link->SetFontColor(clWhite);
    link->SetFontStyle(fsUnderline);
}

void Quieten(TLabel* link)
{
    link->SetFontColor(clSilver);
    link->SetFontStyle(0);
}

} // namespace

void TForm3::Label5MouseEnter()
{
    Highlight(Label5);
}

void TForm3::Label5MouseLeave()
{
    Quieten(Label5);
}

void TForm3::Label6MouseEnter()
{
    Highlight(Label6);
}

void TForm3::Label6MouseLeave()
{
    Quieten(Label6);
}
