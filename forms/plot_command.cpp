// The plot command: the main window's inputs checked in order, walked, and handed to the chart.
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/parallel_walk.h"
#include "core/sampling.h"
#include "forms/long_walk.h"
#include "forms/mafkel_.h"
#include "forms/mafkel__.h"
#include "forms/texts.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"
#include "platform/tee/chart.h"
#include "platform/tee/line_series.h"
#include "platform/vcl/application.h"
#include "platform/vcl/busy_cursor.h"
#include "platform/vcl/decimal_separator.h"

namespace {

void ShowError(const QString& text)
{
    Application->MessageBox(text, texts::kErrorCaption, MB_OK | MB_ICONERROR);
}

// Converts a field's text only to see that it is a number; a bad one moves the focus
// there and is reported. Numbers beyond the double range are not caught here.
bool FieldIsNumber(TEdit* field, const char* name, char32_t separator)
{
    try {
        StrToFloat(field->Text(), separator);
        return true;
    } catch (const EConvertError&) {
        field->setFocus();
        ShowError(texts::BadNumberIn(name));
        return false;
    }
}

// Walks this long or longer show the busy pointer.
constexpr double kBusyPoints = 200'000;

} // namespace

void TForm1::PlotCommand()
{
    if (Plotting())
        return; // one plot at a time
    const char32_t separator = DecimalSeparator();

    try {
        for (int j = Order; j >= 0; --j)
            StrToFloat(StringGrid1->CellsUtf8(j, 1), separator);
    } catch (const EConvertError&) {
        ShowError(texts::kBadCoefficient);
        return;
    }
    if (!FieldIsNumber(Edit3, "Edit3", separator) || !FieldIsNumber(Edit2, "Edit2", separator) ||
        !FieldIsNumber(Edit1, "Edit1", separator))
        return;

    X = StrToFloat(Edit1->Text(), separator);
    XEnd = StrToFloat(Edit2->Text(), separator);
    Step = StrToFloat(Edit4->Text(), separator);

    if (!(XEnd > X)) {
        Edit1->setFocus();
        ShowError(texts::kIntervalReversed);
        return;
    }
    // A walk that could not finish is refused before the chart loses its points.
    std::optional<WalkPlan> walk;
    try {
        walk = CheckWalk(X, XEnd, Step);
    } catch (const EWalkRefused&) {
        Edit4->setFocus();
        ShowError(texts::kTooManyPoints);
        return;
    }

    // The coefficients are read once; they were all numbers a moment ago.
    std::vector<double> coefficients(static_cast<std::size_t>(Order) + 1);
    for (int j = 0; j <= Order; ++j) {
        Coefficient = StrToFloat(StringGrid1->CellsUtf8(j, 1), separator);
        coefficients[static_cast<std::size_t>(j)] = Coefficient;
    }

    if (static_cast<double>(walk->MaxPoints()) > LongWalkPoints()) {
        StartLongWalk(std::move(coefficients), *walk);
        return;
    }

    const BusyCursor busy((static_cast<long double>(XEnd) - X) / Step > kBusyPoints);
    TLineSeries* series = Form2->Chart1->Series(0);
    series->Clear();
    Form2->ShowCurve(coefficients, X, XEnd);
    // The walk writes its points straight into the series' storage, set aside before the
    // first point and not grown on the way, on every core.
    const PointStore::Room room = series->BeginAppend(walk->MaxPoints());
    const WalkResult result = WalkInto(coefficients, *walk, room.x, room.y);
    series->CommitAppend(result.count, kPointColour);
    ShowWalked(result);
}

void TForm1::ShowWalked(const WalkResult& result)
{
    const TLineSeries* series = Form2->Chart1->Series(0);
    if (result.count > 0) {
        X = series->XValue(static_cast<int>(result.count - 1));
        Y = series->YValue(static_cast<int>(result.count - 1));
        // An overflow leaves the points before it on view.
        Form2->SetVisible(true);
    }
    if (result.overflow)
        ThrowOverflow();
}
