// The grid's paste and copy: coefficients from other programs into the cells, and the row out.
#include <QClipboard>
#include <QGuiApplication>

#include "core/coefficient_text.h"
#include "forms/mafkel_.h"
#include "forms/texts.h"
#include "platform/vcl/application.h"
#include "platform/vcl/decimal_separator.h"

namespace {

QString Why(const PastedCoefficients& read)
{
    const QString at = QString::fromStdString(read.at);
    switch (read.error) {
    case PastedCoefficients::Error::NotANumber: return texts::PastedNotANumber(at);
    case PastedCoefficients::Error::BadTerm: return texts::PastedBadTerm(at);
    case PastedCoefficients::Error::PowerTooHigh: return texts::PastedPowerTooHigh(at);
    case PastedCoefficients::Error::PowerTwice: return texts::PastedPowerTwice(at);
    case PastedCoefficients::Error::Empty:
    case PastedCoefficients::Error::None: break;
    }
    return texts::kNothingToPaste;
}

} // namespace

void TForm1::StringGrid1Paste()
{
    Guarded([this] { PasteCoefficients(); });
}

void TForm1::PasteCoefficients()
{
    const PastedCoefficients read =
        ReadPastedCoefficients(QGuiApplication::clipboard()->text().toStdString(), DecimalSeparator());
    if (read.error != PastedCoefficients::Error::None) {
        Application->MessageBox(Why(read), texts::kErrorCaption, MB_OK | MB_ICONERROR);
        return;
    }
    const int count = static_cast<int>(read.texts.size());
    // A polynomial fills every cell from x^degree down; a row the cells from the current one on.
    const int first = read.polynomial ? 0 : std::max(0, StringGrid1->currentIndex().column());
    const int room = kMaxDegree + 1 - first;
    if (count > room) {
        Application->MessageBox(texts::TooManyPasted(count, room), texts::kErrorCaption, MB_OK | MB_ICONERROR);
        return;
    }
    const int degree = read.polynomial ? count - 1 : std::max(UpDown1->position(), first + count - 1);
    if (degree != UpDown1->position()) {
        UpDown1->setPosition(degree);
        UpdateGrid();
    }
    for (int i = 0; i < count; ++i)
        StringGrid1->SetCells(first + i, 1, read.texts[static_cast<std::size_t>(i)]);
}

bool TForm1::PasteFillsCells(const QString& text)
{
    // A single number goes into the cell being edited, where the user may be adding to it;
    // what cannot be read is left to the editor too, without a box in the middle of typing.
    const PastedCoefficients read = ReadPastedCoefficients(text.toStdString(), DecimalSeparator());
    return read.error == PastedCoefficients::Error::None && (read.polynomial || read.texts.size() > 1);
}

void TForm1::StringGrid1Copy()
{
    std::vector<std::string> cells;
    for (int col = 0; col < StringGrid1->colCount(); ++col)
        cells.push_back(StringGrid1->CellsUtf8(col, 1));
    QGuiApplication::clipboard()->setText(QString::fromStdString(CoefficientRow(cells)));
}
