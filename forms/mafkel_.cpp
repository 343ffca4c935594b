// The main window's handlers: the grid follows the degree, the step follows the accuracy,
// and the arrow and Enter keys nudge the interval and move between the fields.
#include "forms/mafkel_.h"

#include <QShortcut>
#include <string>

#include "core/sampling.h"
#include "forms/long_walk.h"
#include "forms/mafkel___.h"
#include "platform/rtl/number_text.h"
#include "platform/vcl/application.h"
#include "platform/vcl/decimal_separator.h"
#include "platform/vcl/form_properties.h"
#include "platform/vcl/key_codes.h"

TForm1* Form1 = nullptr;

// The pictures live in the forms library; make them known before a form file asks.
static void LoadPictures()
{
    Q_INIT_RESOURCE(mafkel);
}

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    LoadPictures();
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ApplyFormProperties(this);
    StringGrid1->setColWidth(0, 57);

    // From anywhere in the window: Ctrl+Enter plots as the button does, F1 opens the help.
    auto* plot = new QShortcut(this);
    plot->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(plot, &QShortcut::activated, this, &TForm1::BitBtn1Click);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TForm1::Image1Click);
    connect(StringGrid1, &TStringGrid::PasteAsked, this, &TForm1::StringGrid1Paste);
    StringGrid1->SetEditorPasteForGrid(&TForm1::PasteFillsCells);
    connect(StringGrid1, &TStringGrid::CopyAsked, this, &TForm1::StringGrid1Copy);
}

// The window's own name for the core's power; the step and the walk call the core directly.
double TForm1::Power(int k, double base) const
{
    return ::Power(k, base);
}

void TForm1::UpdateGrid()
{
    Order = UpDown1->position();
    StringGrid1->setColCount(Order + 1);
    for (int j = 0; j <= Order; ++j)
        StringGrid1->SetCells(j, 0, "x^" + std::to_string(Order - j));
}

void TForm1::ShowStep()
{
    const std::string step = FloatToStr(StepFromAccuracy(UpDown2->position()), DecimalSeparator());
    Edit4->SetText(step);
    Edit4->setAccessibleDescription(QStringLiteral("Krok próbkowania: %1").arg(QString::fromStdString(step)));
}

void TForm1::FormCreate()
{
    Guarded([this] {
        UpdateGrid();
        ShowStep();
    });
}

void TForm1::UpDown1Click()
{
    Guarded([this] { UpdateGrid(); });
}

void TForm1::UpDown2Click()
{
    Guarded([this] { ShowStep(); });
}

namespace {

// Up and Down add or take one, in double precision, from the number the field shows.
void NudgeInterval(TEdit* edit, quint16 key)
{
    const char32_t separator = DecimalSeparator();
    if (key == VK_UP)
        edit->SetText(FloatToStr(StrToFloat(edit->Text(), separator) + 1, separator));
    if (key == VK_DOWN)
        edit->SetText(FloatToStr(StrToFloat(edit->Text(), separator) - 1, separator));
}

} // namespace

void TForm1::Edit1KeyDown(quint16& Key, Qt::KeyboardModifiers)
{
    Guarded([&] {
        if (Key == VK_RETURN)
            Edit2->setFocus();
        NudgeInterval(Edit1, Key);
    });
}

void TForm1::Edit2KeyDown(quint16& Key, Qt::KeyboardModifiers)
{
    Guarded([&] {
        if (Key == VK_RETURN)
            Edit4->setFocus();
        NudgeInterval(Edit2, Key);
    });
}

void TForm1::Edit4KeyDown(quint16& Key, Qt::KeyboardModifiers)
{
    Guarded([&] {
        if (Key == VK_RETURN)
            UpDown1->setFocus();
        if (Key == VK_UP) {
            UpDown2->setPosition(UpDown2->position() + 1);
            ShowStep();
        }
        if (Key == VK_DOWN) {
            UpDown2->setPosition(UpDown2->position() - 1);
            ShowStep();
        }
    });
}

void TForm1::BitBtn1Click()
{
    Guarded([this] { PlotCommand(); });
}

void TForm1::Image1Click()
{
    Guarded([] {
        Application->CreateForm(Form3);
        Form3->ShowModal();
        Application->DestroyForm(Form3);
        Form3 = nullptr;
    });
}

void TForm1::changeEvent(QEvent* event)
{
    TForm::changeEvent(event);
    // The step is the program's own text: show it with the separator now in force, so
    // that the plot command reads it back.
    if (event->type() == QEvent::LocaleChange && UpDown2)
        Guarded([this] { ShowStep(); });
}
