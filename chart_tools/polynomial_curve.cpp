// The polynomial's values for the tools, where the double range holds them.
#include "chart_tools/polynomial_curve.h"

#include "core/derivatives.h"
#include "platform/rtl/exceptions.h"

CurveFunction PolynomialCurve(std::vector<double> c, int order)
{
    return [c = std::move(c), order](double x) -> std::optional<double> {
        try {
            return DerivativeValue(c, order, x);
        } catch (const EOverflow&) {
            return std::nullopt;
        }
    };
}
