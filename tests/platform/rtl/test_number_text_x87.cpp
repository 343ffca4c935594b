// Number text against the x87's 80-bit format, on tables of texts and on random ones.
// Every text reads to the decimal's exact value rounded once to the extended format (worked
// out here in big integers), and stores to that value's double or fails the same way; where
// glibc is there, its reading into the x87's long double agrees too. Where long double is
// some other format the texts on its boundaries cannot be made, and the test says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

#include "platform/rtl/decimal_reading.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define KRZYWNIK_X87_FORMAT 1
#else
#define KRZYWNIK_X87_FORMAT 0
#endif
// glibc's strtold reads into the x87 format correctly rounded. MinGW-w64's does not (just
// below the midpoint between 2 - 2^-63 and 2 it gives a value 2^63 times too small), so on
// Windows, where a long has 32 bits, the exact reading alone is the reference.
#if KRZYWNIK_X87_FORMAT && defined(__GLIBC__)
#define KRZYWNIK_X87_READER 1
#include <locale.h>
#else
#define KRZYWNIK_X87_READER 0
#endif

namespace {

#if KRZYWNIK_X87_FORMAT

using boost::multiprecision::cpp_int;

// A number's parts, from which both its text in the program's syntax and the plain text
// the C library reads are written.
struct Number {
    bool negative = false;
    std::string whole;
    std::string fraction;
    int exponent = 0;
};

// n / d rounded to nearest, ties to even, to bits significant bits on a grid no finer than
// 2^lowest: the integer k of k * 2^unit, and unit.
std::pair<cpp_int, int> RoundQuotient(const cpp_int& n, const cpp_int& d, int bits, int lowest)
{
    // q = floor(n * 2^s / d) has bits + 2 or bits + 3 bits: room for the rounding bit and
    // one more below the last kept, whatever the unit.
    const int s = bits + 2 - (static_cast<int>(msb(n)) - static_cast<int>(msb(d)));
    cpp_int q;
    cpp_int r;
    if (s >= 0)
        divide_qr(cpp_int(n << s), d, q, r);
    else
        divide_qr(n, cpp_int(d << -s), q, r);
    const int top = static_cast<int>(msb(q)) - s; // 2^top <= n / d < 2^(top + 1)
    const int unit = std::max(top - bits + 1, lowest);
    const int drop = unit + s;
    cpp_int kept = q >> drop;
    const cpp_int rest = q - (kept << drop);
    const cpp_int half = cpp_int(1) << (drop - 1);
    if (rest > half || (rest == half && (r != 0 || bit_test(kept, 0))))
        ++kept;
    return {kept, unit};
}

// The decimal's exact value rounded to the extended format (64 bits, subnormals down to
// 2^-16445), or nothing beyond its largest number.
std::optional<SoftExtended> ExactExtended(const Number& n)
{
    // The digits as one integer, eighteen at a time (a one-limb factor multiplies fastest).
    const std::string digits = n.whole + n.fraction;
    cpp_int m = 0;
    for (std::size_t i = 0; i < digits.size();) {
        std::uint64_t chunk = 0;
        std::uint64_t scale = 1;
        for (const std::size_t end = std::min(digits.size(), i + 18); i < end; ++i) {
            chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i] - '0');
            scale *= 10;
        }
        m *= scale;
        m += chunk;
    }
    SoftExtended v;
    v.negative = n.negative;
    if (m == 0)
        return v;
    // m * 10^e = m * 5^e * 2^e: the power of two goes into the grid's bounds.
    const int e = n.exponent - static_cast<int>(n.fraction.size());
    const cpp_int fives = boost::multiprecision::pow(cpp_int(5), static_cast<unsigned>(std::abs(e)));
    auto [kept, unit] = e >= 0 ? RoundQuotient(m * fives, 1, 64, -16445 - e) : RoundQuotient(m, fives, 64, -16445 - e);
    unit += e;
    if (kept == 0)
        return v;
    if (msb(kept) == 64) { // rounded up into the next binade
        kept >>= 1;
        ++unit;
    }
    const int length = static_cast<int>(msb(kept)) + 1;
    if (length - 1 + unit > 16383)
        return std::nullopt;
    v.significand = static_cast<std::uint64_t>(kept << (64 - length));
    v.exponent = unit - (64 - length);
    return v;
}

// What the reading gives: the stored double, or which error.
struct Result {
    enum Kind { Value, ConvertError, Overflow } kind = Value;
    double value = 0;
    bool operator==(const Result&) const = default;
};

// The extended value stored as a double: rounded again, to 53 bits on the double's grid.
Result Stored(const std::optional<SoftExtended>& v)
{
    if (!v)
        return {Result::ConvertError, 0};
    double magnitude = 0;
    if (v->significand != 0) {
        const cpp_int s = v->significand;
        auto [kept, unit] = v->exponent >= 0 ? RoundQuotient(s << v->exponent, 1, 53, -1074)
                                             : RoundQuotient(s, cpp_int(1) << -v->exponent, 53, -1074);
        if (kept != 0 && static_cast<int>(msb(kept)) + unit > 1023)
            return {Result::Overflow, 0};
        magnitude = std::ldexp(static_cast<double>(kept), unit); // exact: at most 2^53, on the grid
        if (std::isinf(magnitude))
            return {Result::Overflow, 0};
    }
    return {Result::Value, v->negative ? -magnitude : magnitude};
}

bool SameExtended(const std::optional<SoftExtended>& a, const std::optional<SoftExtended>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->negative == b->negative && a->significand == b->significand &&
           (a->significand == 0 || a->exponent == b->exponent);
}

std::string Shown(const std::optional<SoftExtended>& v)
{
    if (!v)
        return "beyond the range";
    char text[64];
    std::snprintf(text, sizeof text, "%s0x%016llx * 2^%d", v->negative ? "-" : "",
                  static_cast<unsigned long long>(v->significand), v->exponent);
    return text;
}

#if KRZYWNIK_X87_READER
long double X87Reading(const Number& n)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string text = (n.negative ? "-0" : "0") + n.whole + "." + n.fraction + "e" + std::to_string(n.exponent);
    return strtold_l(text.c_str(), nullptr, c);
}

long double AsLongDouble(const SoftExtended& v)
{
    const long double magnitude = std::ldexp(static_cast<long double>(v.significand), v.exponent);
    return v.negative ? -magnitude : magnitude;
}
#endif

std::string Shown(const Number& n)
{
    std::string text = (n.negative ? "-" : "") + n.whole + "." + n.fraction + "e" + std::to_string(n.exponent);
    if (text.size() > 120)
        text = text.substr(0, 60) + "...(" + std::to_string(text.size()) + " characters)..." +
               text.substr(text.size() - 40);
    return text;
}

// The program's text of the number: with a separator, spaces, a sign and an exponent
// written in any of the ways it reads.
std::string ProgramText(const Number& n, const std::string& separator, std::mt19937_64& random)
{
    std::string text(random() % 3, ' ');
    if (n.negative)
        text += '-';
    else if (random() % 4 == 0)
        text += '+';
    text += n.whole;
    if (n.whole.empty() || !n.fraction.empty() || random() % 2 == 0)
        text += separator + n.fraction;
    if (n.exponent != 0 || random() % 4 == 0) {
        text += random() % 2 ? 'e' : 'E';
        const int magnitude = std::abs(n.exponent);
        if (n.exponent < 0)
            text += '-';
        else if (random() % 2 == 0)
            text += '+';
        text += std::string(random() % 3, '0') + std::to_string(magnitude);
    }
    text += std::string(random() % 3, ' ');
    return text;
}

Result Read(const std::string& text, char32_t separator)
{
    try {
        return {Result::Value, StrToFloat(text, separator)};
    } catch (const EConvertError&) {
        return {Result::ConvertError, 0};
    } catch (const EOverflow&) {
        return {Result::Overflow, 0};
    }
}

// Checks one number both ways in: its extended value, and its program text end to end.
::testing::AssertionResult ReadsAsTheX87(const Number& n, std::mt19937_64& random)
{
    const std::optional<SoftExtended> exact = ExactExtended(n);
    const std::optional<SoftExtended> ours = RoundToExtended({n.negative, n.whole, n.fraction, n.exponent});
    if (!SameExtended(ours, exact))
        return ::testing::AssertionFailure() << Shown(n) << ": read as " << Shown(ours) << ", exactly " << Shown(exact);
    const Result want = Stored(exact);
#if KRZYWNIK_X87_READER
    const long double x87 = X87Reading(n);
    const bool x87Agrees =
        exact ? AsLongDouble(*exact) == x87 && std::signbit(x87) == exact->negative : std::isinf(x87);
    const double x87Stored = static_cast<double>(x87);
    const bool x87StoresAlike = want.kind == Result::ConvertError ||
                                (want.kind == Result::Overflow ? std::isinf(x87Stored)
                                                               : std::bit_cast<std::uint64_t>(x87Stored) ==
                                                                     std::bit_cast<std::uint64_t>(want.value));
    if (!x87Agrees || !x87StoresAlike) {
        char text[64];
        std::snprintf(text, sizeof text, "%La", x87);
        return ::testing::AssertionFailure() << Shown(n) << ": exactly " << Shown(exact) << ", the x87 reads " << text;
    }
#endif
    static const char32_t kSeparators[] = {U'.', U',', U'\u066B'};
    const char32_t separator = kSeparators[random() % 3];
    const std::string text = ProgramText(n, EncodeUtf8(separator), random);
    const Result got = Read(text, separator);
    if (!(got == want) || (got.kind == Result::Value && std::signbit(got.value) != std::signbit(want.value)))
        return ::testing::AssertionFailure()
               << Shown(n) << ": the text \"" << text.substr(0, 80) << "\" gives kind " << got.kind << " value "
               << got.value << ", exactly kind " << want.kind << " value " << want.value;
    return ::testing::AssertionSuccess();
}

// --- exact decimals of extended values, for the texts on and around the boundaries

// The exponent of the last bit of v's significand: its unit in the last place.
int UnitExponent(long double v)
{
    constexpr int kLowestBit = -16445;
    if (v == 0)
        return kLowestBit;
    return std::max(std::ilogb(v) - 63, kLowestBit);
}

// v's exact value as decimal digits with fractionDigits of them after the point,
// without the point (v >= 0).
std::string FixedDigits(long double v, int fractionDigits)
{
    const int size = std::snprintf(nullptr, 0, "%.*Lf", fractionDigits, v);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*Lf", fractionDigits, v);
    text.resize(static_cast<std::size_t>(size));
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.erase(point, 1);
    return text;
}

// a + b, both digit strings with the same number of fraction digits.
std::string AddDigits(std::string a, std::string b)
{
    if (a.size() < b.size())
        a.insert(0, b.size() - a.size(), '0');
    if (b.size() < a.size())
        b.insert(0, a.size() - b.size(), '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int d = (a[i] - '0') + (b[i] - '0') + carry;
        a[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    if (carry)
        a.insert(a.begin(), '1');
    return a;
}

// x / 2 for an even x.
std::string HalveDigits(const std::string& x)
{
    std::string half(x.size(), '0');
    int rest = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const int d = rest * 10 + (x[i] - '0');
        half[i] = static_cast<char>('0' + d / 2);
        rest = d % 2;
    }
    return half;
}

// A number from digits with fractionDigits after the point: trailing fraction zeros
// dropped, leading whole zeros too.
Number FromDigits(bool negative, const std::string& digits, int fractionDigits)
{
    Number n;
    n.negative = negative;
    n.whole = digits.substr(0, digits.size() - static_cast<std::size_t>(fractionDigits));
    n.fraction = digits.substr(digits.size() - static_cast<std::size_t>(fractionDigits));
    while (!n.fraction.empty() && n.fraction.back() == '0')
        n.fraction.pop_back();
    const std::size_t nonzero = n.whole.find_first_not_of('0');
    n.whole = nonzero == std::string::npos ? "" : n.whole.substr(nonzero);
    return n;
}

// The texts on and around v and the midpoint above it: v itself, the midpoint exactly
// (a tie at 64 bits), and the midpoint nudged either way at its last digit or far past it.
std::vector<Number> AroundMidpointAbove(long double v)
{
    const bool negative = std::signbit(v);
    v = std::fabs(v);
    const int unit = UnitExponent(v);
    const int fractionDigits = std::max(0, 1 - unit); // room for half a unit
    const std::string exact = FixedDigits(v, fractionDigits);
    const std::string halfUnit = HalveDigits(FixedDigits(std::ldexp(1.0L, unit), fractionDigits));
    const std::string mid = AddDigits(exact, halfUnit);

    std::vector<Number> out;
    out.push_back(FromDigits(negative, exact, fractionDigits));
    out.push_back(FromDigits(negative, mid, fractionDigits));
    // Just above: a 1 after the midpoint's last digit, at once or after a long run of zeros.
    Number above = FromDigits(negative, mid, fractionDigits);
    above.fraction += "1";
    out.push_back(above);
    above.fraction.insert(above.fraction.size() - 1, 2000, '0');
    out.push_back(above);
    // Just below: the midpoint less one in its last digit, followed by nines.
    Number below = FromDigits(negative, mid, fractionDigits);
    std::string& digits = below.fraction.empty() ? below.whole : below.fraction;
    std::size_t i = digits.size();
    while (i-- > 0 && digits[i] == '0')
        digits[i] = '9';
    --digits[i];
    below.fraction += "999";
    out.push_back(below);
    return out;
}

TEST(NumberTextAgainstX87, BoundariesOfBothFormats)
{
    std::mt19937_64 random(17);
    const long double kCases[] = {
        1.0L,
        std::nextafter(1.0L, 2.0L), // an odd significand: its upper midpoint rounds up
        0.1L,
        3.0L,
        1e15L,
        123456789.0L,
        std::nextafter(2.0L, 0.0L), // the midpoint above it rounds up into the next binade
        LDBL_MAX,                   // and above it, to beyond the range
        std::nextafter(LDBL_MAX, 0.0L),
        LDBL_MIN, // the smallest normal extended
        std::nextafter(LDBL_MIN, 0.0L),
        LDBL_TRUE_MIN, // subnormals of the extended format
        0.0L,          // the midpoint above zero is half the smallest subnormal
        3 * LDBL_TRUE_MIN,
        std::ldexp(0xC000000000000001ULL * 1.0L, -16445 - 63 + 12),
        static_cast<long double>(DBL_MAX), // the largest double, and above it the store overflows
        std::nextafter(static_cast<long double>(DBL_MAX), 0.0L),
        std::nextafter(static_cast<long double>(DBL_MAX), LDBL_MAX),
        static_cast<long double>(DBL_MIN), // subnormals of the double: the store rounds again
        static_cast<long double>(DBL_TRUE_MIN),
        std::ldexp(1.0L, -1075), // half the smallest double: a tie of the store
        std::ldexp(1.0L, -1075) + std::ldexp(1.0L, -1075 - 63),
        std::ldexp(3.0L, -1076),
        1.0L + std::ldexp(1.0L, -53), // midpoints of doubles, held exactly in 64 bits
        1.0L + std::ldexp(3.0L, -53),
        -2.5L,
        -LDBL_TRUE_MIN,
    };
    for (long double v : kCases) {
        for (const Number& n : AroundMidpointAbove(v))
            EXPECT_TRUE(ReadsAsTheX87(n, random));
    }
}

TEST(NumberTextAgainstX87, TextsAtTheEndsOfTheRange)
{
    std::mt19937_64 random(1);
    const Number kCases[] = {
        {false, "1", "", 4932},
        {false, "11", "", 4931},
        {false, "118973149535723176502", "", 4912}, // just below the largest extended
        {false, "118973149535723176509", "", 4912}, // just above its midpoint with 2^16384
        {false, "", "1", -4950},                    // subnormal extended values
        {false, "", "18", -4950},                   // half the smallest subnormal, just above
        {false, "", "36", -4950},                   // the smallest subnormal
        {true, "", "1", -4951},                     // a negative value that rounds to -0
        {false, "1", "", -4951},
        {false, "", std::string(4000, '0') + "5", -960}, // leading zeros in the fraction
        {false, std::string(4931, '9'), "", 0},
        {false, std::string(4933, '1'), "", 0},
        {false, "1" + std::string(4932, '0'), "", -4999},
        {false, "", "", 0},
        {true, "0", "000", 4999},
        {false, "2", "", -1075},
    };
    for (const Number& n : kCases)
        EXPECT_TRUE(ReadsAsTheX87(n, random));
}

// How many random texts (KRZYWNIK_NUMBER_TEXT_CASES) from which seed
// (KRZYWNIK_NUMBER_TEXT_SEED): the long comparison outside the usual tests runs several
// such shards side by side.
std::int64_t CaseCount()
{
    const char* text = std::getenv("KRZYWNIK_NUMBER_TEXT_CASES");
    return text ? std::strtoll(text, nullptr, 10) : 1'000'000;
}

std::uint64_t Seed()
{
    const char* text = std::getenv("KRZYWNIK_NUMBER_TEXT_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 20261217;
}

std::string RandomDigits(std::mt19937_64& random, std::size_t count)
{
    std::string digits(count, '0');
    // Runs of zeros and nines now and then: they make the values that lie near a boundary.
    const int style = static_cast<int>(random() % 8);
    for (char& d : digits) {
        if (style == 0)
            d = random() % 16 == 0 ? static_cast<char>('0' + random() % 10) : '0';
        else if (style == 1)
            d = random() % 16 == 0 ? static_cast<char>('0' + random() % 10) : '9';
        else
            d = static_cast<char>('0' + random() % 10);
    }
    return digits;
}

// A random extended value across the whole range, subnormals included, its significand
// often short or all ones, as the boundaries' neighbours are.
long double RandomExtended(std::mt19937_64& random)
{
    std::uint64_t significand = random() | (std::uint64_t(1) << 63);
    if (random() % 4 == 0)
        significand &= ~((std::uint64_t(1) << (random() % 64)) - 1);
    if (random() % 8 == 0)
        significand = ~std::uint64_t(0);
    // The whole range now and then only: the exact decimals of the smallest values have
    // some 16,000 digits, slow to write.
    const int exponent = random() % 512 == 0 ? static_cast<int>(random() % 32830) - 16446 - 63
                                             : static_cast<int>(random() % 600) - 300 - 63;
    return std::ldexp(static_cast<long double>(significand), exponent);
}

// An exponent that puts the first digit of a run, of which the first lead digits stand
// before the separator, at 10^order, within the exponents the text reads.
int ExponentFor(int order, int lead)
{
    return std::clamp(order - (lead - 1), -4999, 4999);
}

// A decimal order near an end of the extended range (10^4932 and 10^-4951) or anywhere
// between and a little past them.
int RandomOrder(std::mt19937_64& random)
{
    switch (random() % 3) {
    case 0: return 4925 + static_cast<int>(random() % 10);
    case 1: return -4958 + static_cast<int>(random() % 20);
    default: return static_cast<int>(random() % 9900) - 4960;
    }
}

Number RandomNumber(std::mt19937_64& random)
{
    Number n;
    n.negative = random() % 2 == 0;
    const int kind = static_cast<int>(random() % 1000);
    if (kind < 600) { // everyday numbers
        n.whole = RandomDigits(random, random() % 12);
        n.fraction = RandomDigits(random, random() % 16);
        n.exponent = random() % 2 ? 0 : static_cast<int>(random() % 61) - 30;
    } else if (kind < 780) { // anywhere in the extended range and past it
        n.whole = RandomDigits(random, random() % 25);
        n.fraction = RandomDigits(random, random() % 25);
        n.exponent = static_cast<int>(random() % 9999) - 4999;
    } else if (kind < 930) { // on and around a boundary
        std::vector<Number> around = AroundMidpointAbove(RandomExtended(random));
        n = around[random() % around.size()];
        n.negative = random() % 2 == 0;
    } else if (kind < 965) { // long digit runs
        n.whole = RandomDigits(random, random() % 40);
        n.fraction = RandomDigits(random, random() % 2000);
        n.exponent = static_cast<int>(random() % 201) - 100;
    } else if (kind < 980) { // hundreds to thousands of leading zeros, the exponent bringing some back
        const int zeros = static_cast<int>(random() % 8 == 0 ? random() % 20000 : random() % 6000);
        n.whole = random() % 2 ? "0" : "";
        n.fraction = std::string(static_cast<std::size_t>(zeros), '0') + RandomDigits(random, 1 + random() % 30);
        n.exponent = random() % 4 == 0 ? 0 : ExponentFor(RandomOrder(random), -zeros);
    } else if (kind < 999) { // thousands of digits on either side, at an order near the ends
        n.whole = "1" + RandomDigits(random, random() % 5000);
        n.fraction = RandomDigits(random, random() % 5000);
        n.exponent = ExponentFor(RandomOrder(random), static_cast<int>(n.whole.size()));
    } else { // as long as an edit field holds
        n.fraction = RandomDigits(random, random() % 32700);
        n.exponent = static_cast<int>(random() % 9999) - 4999;
    }
    return n;
}

TEST(NumberTextAgainstX87, RandomTextsAgree)
{
    std::mt19937_64 random(Seed());
    const std::int64_t count = CaseCount();
    int failures = 0;
    for (std::int64_t i = 0; i < count && failures < 10; ++i) {
        const Number n = RandomNumber(random);
        const auto result = ReadsAsTheX87(n, random);
        if (!result) {
            ++failures;
            ADD_FAILURE() << "seed " << Seed() << ", case " << i << ": " << result.message();
        }
    }
}

#else

TEST(NumberTextAgainstX87, NeedsTheX87)
{
    GTEST_SKIP() << "long double is not the x87's 80-bit format here: no texts on its boundaries to compare";
}

#endif

} // namespace
