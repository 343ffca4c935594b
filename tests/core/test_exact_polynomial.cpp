// Exact signs, integrals, areas and roots against scripts/exact-reference.py, which
// computes them with Python's fractions; and where floating arithmetic gets them wrong.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/curve_points.h"
#include "core/exact_arithmetic.h"
#include "core/exact_polynomial.h"

namespace {

// One line of the reference: its kind, the coefficients and the fields after them.
struct Line {
    std::string kind;
    std::vector<double> c;
    std::vector<std::string> fields;
    int number;
};

double Number(const std::string& text)
{
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    return x;
}

std::vector<double> Numbers(const std::string& list)
{
    std::vector<double> xs;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        xs.push_back(Number(item));
    return xs;
}

std::vector<Line> ReadReference()
{
    std::ifstream in(KRZYWNIK_EXACT_REFERENCE);
    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        if (text.empty() || text[0] == '#')
            continue;
        std::stringstream words(text);
        Line line;
        std::string coefficients;
        words >> line.kind >> coefficients;
        line.c = Numbers(coefficients);
        for (std::string field; words >> field;)
            line.fields.push_back(field);
        line.number = number;
        lines.push_back(line);
    }
    return lines;
}

// The reference's lines of one kind; a missing or empty table fails the test.
std::vector<Line> Reference(const std::string& kind)
{
    static const std::vector<Line> all = ReadReference();
    std::vector<Line> some;
    for (const Line& line : all)
        if (line.kind == kind)
            some.push_back(line);
    EXPECT_FALSE(some.empty()) << "no " << kind << " lines in " << KRZYWNIK_EXACT_REFERENCE;
    return some;
}

std::string Hex(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

// Bit for bit: +0 and -0 differ.
void ExpectSameDouble(std::optional<double> found, const std::string& expected)
{
    if (expected == "overflow") {
        EXPECT_FALSE(found.has_value()) << Hex(found.value_or(0));
        return;
    }
    ASSERT_TRUE(found.has_value()) << expected;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*found), std::bit_cast<std::uint64_t>(Number(expected)))
        << Hex(*found) << " expected " << expected;
}

// The roots FindCurvePoints gives against a roots line: count, doubles, multiplicities.
void ExpectRootsAsReference(const Line& line)
{
    const CurvePoints found = FindCurvePoints(line.c, Number(line.fields[0]), Number(line.fields[1]));
    EXPECT_EQ(found.rootCount, std::stoi(line.fields[2]));
    std::string roots;
    for (const CurvePoint& point : found.points)
        if (point.kind == CurvePoint::Kind::Root)
            roots += (roots.empty() ? "" : ";") + Hex(point.x) + "@" + std::to_string(point.multiplicity);
    std::string expected;
    if (line.fields[3] != "none") {
        std::stringstream in(line.fields[3]);
        for (std::string item; std::getline(in, item, ';');) {
            const auto at = item.find('@');
            expected += (expected.empty() ? "" : ";") + Hex(Number(item.substr(0, at))) + item.substr(at);
        }
    }
    EXPECT_EQ(roots, expected);
}

const Line* Find(const std::vector<Line>& lines, const std::vector<double>& c, const std::vector<double>& fields)
{
    for (const Line& line : lines) {
        if (line.c != c || line.fields.size() < fields.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < fields.size(); ++i)
            same = same && Number(line.fields[i]) == fields[i];
        if (same)
            return &line;
    }
    return nullptr;
}

// What the floating evaluation the program used to take its signs from gives: Horner's
// rule in 113-bit arithmetic.
#if LDBL_MANT_DIG >= 113
using Wide = long double;
#else
using Wide = __float128;
#endif

Wide WideHorner(const std::vector<double>& c, double x)
{
    Wide y = 0;
    for (double k : c)
        y = y * Wide(x) + Wide(k);
    return y;
}

int WideSign(const std::vector<double>& c, double x)
{
    const Wide y = WideHorner(c, x);
    return (y > 0) - (y < 0);
}

const double k300 = std::ldexp(1.0, -300);
const std::vector<double> kSevenThrees = {1, -21, 189, -945, 2835, -5103, 5103, -2187}; // (x - 3)^7
const double kBig = 3 * std::ldexp(1.0, 40);
// (x - 3 2^40)^7: the binomials times powers of kBig, all doubles.
const std::vector<double> kSevenBig = {1,
                                       -7 * kBig,
                                       21 * kBig* kBig,
                                       -35 * kBig* kBig* kBig,
                                       35 * kBig* kBig* kBig* kBig,
                                       -21 * kBig* kBig* kBig* kBig* kBig,
                                       7 * kBig* kBig* kBig* kBig* kBig* kBig,
                                       -kBig* kBig* kBig* kBig* kBig* kBig* kBig};

} // namespace

TEST(ExactSign, AgreesWithFractionsAtEveryTabledPoint)
{
    for (const Line& line : Reference("sign")) {
        SCOPED_TRACE(line.number);
        EXPECT_EQ(ExactSign(line.c, Number(line.fields[0])), std::stoi(line.fields[1]));
    }
}

TEST(ExactSign, RefusesWhatIsNotFinite)
{
    EXPECT_THROW(ExactSign({1, 0}, INFINITY), std::domain_error);
    EXPECT_THROW(ExactSign({NAN, 0}, 1), std::domain_error);
}

TEST(ExactIntegral, AgreesWithFractionsBitForBit)
{
    for (const Line& line : Reference("integral")) {
        SCOPED_TRACE(line.number);
        ExpectSameDouble(ExactIntegral(line.c, Number(line.fields[0]), Number(line.fields[1])), line.fields[2]);
    }
}

TEST(AbsoluteIntegral, AgreesWithFractionsBitForBit)
{
    for (const Line& line : Reference("absolute")) {
        SCOPED_TRACE(line.number);
        ExpectSameDouble(AbsoluteIntegral(line.c, Number(line.fields[0]), Number(line.fields[1])), line.fields[2]);
    }
}

TEST(CurvePointsExact, RootsAgreeWithFractions)
{
    for (const Line& line : Reference("roots")) {
        SCOPED_TRACE(line.number);
        ExpectRootsAsReference(line);
    }
}

// The antiderivative's values subtracted in doubles lose what the exact integral keeps.
TEST(ExactIntegral, KeepsWhatDoublesCancel)
{
    struct Case {
        const char* name;
        std::vector<double> c;
        double a, b;
        double exact; // known in closed form
    };
    const Case cases[] = {
        // The odd part cancels; what is left, -2 a 1E10, is below the doubles' spacing at a^8/8.
        {"x^7 - 1E10 over +-1E5", {1, 0, 0, 0, 0, 0, 0, -1e10}, -1e5, 1e5, -2e15},
        // x^8/8 overflows at both ends: infinity minus infinity.
        {"x^7 over +-1E300", {1, 0, 0, 0, 0, 0, 0, 0}, -1e300, 1e300, 0},
        // ((1E8 + 1)^3 - 1E24) / 3 = 1E16 + 1E8 + 1/3.
        {"x^2 over [1E8, 1E8 + 1]", {1, 0, 0}, 1e8, 1e8 + 1, 10000000100000000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto antiderivative = [&](double x) {
            double y = 0;
            const int n = static_cast<int>(c.c.size());
            for (int j = 0; j < n; ++j)
                y = (y + c.c[j] / (n - j)) * x;
            return y;
        };
        const double plain = antiderivative(c.b) - antiderivative(c.a);
        EXPECT_NE(plain, c.exact);
        ASSERT_TRUE(ExactIntegral(c.c, c.a, c.b).has_value());
        EXPECT_EQ(*ExactIntegral(c.c, c.a, c.b), c.exact);
    }
}

TEST(ExactIntegral, OverflowAndWhatIsNotFinite)
{
    EXPECT_FALSE(ExactIntegral({1, 0}, 0, DBL_MAX).has_value());
    EXPECT_FALSE(ExactIntegral({1, 0}, 0, INFINITY).has_value());
    EXPECT_FALSE(ExactIntegral({NAN}, 0, 1).has_value());
    EXPECT_FALSE(AbsoluteIntegral({1}, -INFINITY, 1).has_value());
    EXPECT_EQ(ExactIntegral({1}, -DBL_MAX / 2, DBL_MAX / 2), DBL_MAX);
}

// Areas known exactly by construction: roots at doubles, or symmetry.
TEST(AbsoluteIntegral, AreasKnownExactly)
{
    struct Case {
        const char* name;
        std::vector<double> c;
        double a, b;
        double area;
    };
    const double tiny = std::ldexp(1.0, -537);
    const Case cases[] = {
        {"|x| over [-1, 1]", {1, 0}, -1, 1, 1},
        {"|x^3| over [-2, 2]", {1, 0, 0, 0}, -2, 2, 8},
        {"|(x - 1)(x - 2)| over [0, 3]: 5/6 + 1/6 + 5/6", {1, -3, 2}, 0, 3, 11.0 / 6},
        {"the same with the bounds reversed", {1, -3, 2}, 3, 0, 11.0 / 6},
        {"a double root inside: (x - 1)^2 over [0, 2]", {1, -2, 1}, 0, 2, 2.0 / 3},
        {"odd, roots -1, 0, 1: |x^5 - x| over [-1, 1]", {1, 0, 0, 0, -1, 0}, -1, 1, 2.0 / 3},
        {"a negative constant", {0, -2}, 1, 4, 6},
        {"huge: |x| over +-2^500", {1, 0}, -std::ldexp(1.0, 500), std::ldexp(1.0, 500), std::ldexp(1.0, 1000)},
        // Each half is 2^-1075, which alone would round to zero: the sum is rounded once.
        {"tiny: |x| over +-2^-537", {1, 0}, -tiny, tiny, std::ldexp(1.0, -1074)},
        {"the zero polynomial", {0, 0, 0}, -5, 5, 0},
        {"an empty interval", {1, 2, 3}, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> area = AbsoluteIntegral(c.c, c.a, c.b);
        ASSERT_TRUE(area.has_value());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*area), std::bit_cast<std::uint64_t>(c.area)) << Hex(*area);
    }
}

TEST(ExactArithmetic, SquareFreeFactorsCarryTheTrueMultiplicities)
{
    using exact::Integer;
    // (x - 1) (x - 2)^2 (x + 3)^3 (2x - 1)^4, lowest power first.
    const exact::Coefficients linear[] = {{-1, 1}, {-2, 1}, {3, 1}, {-1, 2}};
    exact::Coefficients product = {Integer(5)};
    for (int m = 1; m <= 4; ++m)
        for (int k = 0; k < m; ++k)
            product = exact::Product(product, linear[m - 1]);
    const std::vector<exact::Factor> factors = exact::SquareFreeFactors(product);
    ASSERT_EQ(factors.size(), 4u);
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(factors[m - 1].multiplicity, m);
        EXPECT_EQ(factors[m - 1].g, linear[m - 1]);
    }
}

// Where 113-bit Horner gets the sign wrong, from the roots crowding together (expanded
// powers, at any magnitude) or from coefficients of very different sizes. Each case is in
// the reference, whose truth comes from Python's fractions.
TEST(FloatingSigns, WrongWhereTheExactOnesAreRight)
{
    struct Case {
        const char* name;
        std::vector<double> c;
        double x; // where the floating sign is wrong
        double from, to;
    };
    const Case cases[] = {
        {"(x - 3)^7 expanded, 200 steps below 3", kSevenThrees, 0x1.7ffffffffff38p+1, 0, 6},
        {"(x - 3 2^40)^7 expanded", kSevenBig, 0x1.7ffffffffff38p+41, 0x1p+41, 0x1p+42},
        {"x^4 (x - 1)^3 - 2^-300: one root, 2^-100 above 1",
         {1, -3, 3, -1, 0, 0, 0, -k300},
         std::nextafter(1.0, 2),
         -1,
         2},
        {"x^4 (x - 1)^3 + 2^-300: roots 2^-100 below 1 and at +-2^-75",
         {1, -3, 3, -1, 0, 0, 0, k300},
         0x1.fffffffffff38p-1,
         -1,
         2},
        {"(x - 5 2^200)^4 (x - 1)^3 expanded in doubles",
         {1, -0x1.4p+204, 0x1.2cp+407, -0x1.f4p+608, 0x1.388p+809, -0x1.d4cp+810, 0x1.d4cp+810, -0x1.388p+809},
         0x1.3ffffffffff38p+202,
         -0x1p+300,
         0x1p+300},
        {"(x - 2^-200)^5 (x + 2^200)^2 expanded in doubles",
         {1, 0x1p+201, 0x1p+400, -0x1.4p+202, 0x1.4p+3, -0x1.4p-197, 0x1.4p-398, -0x1p-600},
         0x1.fffffffffff38p-201,
         -0x1p+300,
         0x1p+300},
    };
    const std::vector<Line> signs = Reference("sign");
    const std::vector<Line> roots = Reference("roots");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Line* sign = Find(signs, c.c, {c.x});
        const Line* root = Find(roots, c.c, {c.from, c.to});
        ASSERT_NE(sign, nullptr) << "not in the reference";
        ASSERT_NE(root, nullptr) << "not in the reference";
        const int truth = std::stoi(sign->fields[1]);
        EXPECT_NE(WideSign(c.c, c.x), truth);
        EXPECT_EQ(ExactSign(c.c, c.x), truth);
        ExpectRootsAsReference(*root);
    }
}

// Where the 113-bit value at a turn lies within the tolerance the program used to call
// zero (2^-100 of the terms' size) though the true value is not zero: a double root that
// is two roots 2^-150 apart, or none at all.
TEST(FloatingSigns, ToleranceCallsNearRootsDoubleRoots)
{
    const std::vector<double> cases[] = {{1, -2, 1, 0, 0, 0, 0, -k300}, {1, -2, 1, 0, 0, 0, 0, k300}};
    const std::vector<Line> roots = Reference("roots");
    for (const std::vector<double>& c : cases) {
        const Wide value = WideHorner(c, 1);
        const Wide magnitude = 4 + Wide(k300);
        EXPECT_LE(value < 0 ? -value : value, magnitude * Wide(std::ldexp(1.0, -100)));
        EXPECT_NE(ExactSign(c, 1), 0);
        const Line* root = Find(roots, c, {-1, 2});
        ASSERT_NE(root, nullptr) << "not in the reference";
        ExpectRootsAsReference(*root);
    }
}
