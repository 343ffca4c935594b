// The chart window's handlers, which have nothing to do: the chart does the work.
#include "forms/mafkel__.h"

#include "core/curve_points.h"
#include "core/sampling.h"
#include "platform/rtl/exceptions.h"
#include "platform/tee/chart.h"
#include "platform/vcl/form_properties.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    ApplyFormProperties(this);
    Series1 = Chart1->AddSeries();
    Series1->SetSeriesColor(clRed);
}

void TForm2::FormCreate() {}

void TForm2::FormResize() {}

void TForm2::ShowCurve(std::vector<double> coefficients, double from, double to)
{
    Chart1->SetMarkSource([c = coefficients, from, to] {
        const CurvePoints found = FindCurvePoints(c, from, to);
        TChart::MarkSet set;
        for (const CurvePoint& point : found.points) {
            QString kind = point.kind == CurvePoint::Kind::Root      ? QStringLiteral("pierwiastek")
                           : point.kind == CurvePoint::Kind::Minimum ? QStringLiteral("minimum")
                                                                     : QStringLiteral("maksimum");
            if (point.kind == CurvePoint::Kind::Root && point.multiplicity > 1)
                kind += QStringLiteral(" %1-krotny").arg(point.multiplicity);
            set.marks.push_back({point.x, point.y, kind});
        }
        if (found.zeroPolynomial)
            set.note = QStringLiteral("Wielomian zerowy: każdy x jest pierwiastkiem, brak izolowanych pierwiastków");
        else if (set.marks.empty())
            set.note = QStringLiteral("Brak pierwiastków i ekstremów w przedziale");
        return set;
    });

    // The value the walk gives at that x, by the same arithmetic; none beyond the double range.
    Chart1->SetCurve([c = std::move(coefficients)](double x) -> std::optional<double> {
        try {
            return PolynomialValue(c, x);
        } catch (const EOverflow&) {
            return std::nullopt;
        }
    });
}
