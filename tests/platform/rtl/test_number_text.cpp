// Number text: the syntax it reads, the values it gives, the texts it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/decimal_reading.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_text.h"

namespace {

constexpr char32_t kArabicSeparator = U'\u066B'; // two bytes in UTF-8

enum class Outcome { Value, ConvertError, Overflow };

struct ReadCase {
    const char* text;
    char32_t separator;
    Outcome outcome;
    double value;
};

std::string Show(const ReadCase& c)
{
    return std::string("text \"") + c.text + "\" separator U+" + std::to_string(c.separator);
}

const ReadCase kReadCases[] = {
    {"1", U'.', Outcome::Value, 1},
    {" 1 ", U'.', Outcome::Value, 1},
    {"   -2.5   ", U'.', Outcome::Value, -2.5},
    {"-2,5", U',', Outcome::Value, -2.5},
    {"+3", U'.', Outcome::Value, 3},
    {"007", U'.', Outcome::Value, 7},
    {".", U'.', Outcome::Value, 0},
    {",", U',', Outcome::Value, 0},
    {"-,", U',', Outcome::Value, -0.0},
    {",5", U',', Outcome::Value, 0.5},
    {"5,", U',', Outcome::Value, 5},
    {"1e", U'.', Outcome::Value, 1},
    {"1E+", U'.', Outcome::Value, 1},
    {"1e-", U'.', Outcome::Value, 1},
    {"1e-2", U'.', Outcome::Value, 0.01},
    {"2,5E3", U',', Outcome::Value, 2500},
    {",e7", U',', Outcome::Value, 0},
    {"1e0000000003", U'.', Outcome::Value, 1000},
    {"0,1", U',', Outcome::Value, 0.1},
    {"3\u066B25", kArabicSeparator, Outcome::Value, 3.25},
    {"1e-999", U'.', Outcome::Value, 0}, // below the double range: zero, silently
    {"4.9e-324", U'.', Outcome::Value, 4.9406564584124654e-324},
    {"2e-324", U'.', Outcome::Value, 0},
    {"1.7976931348623157e308", U'.', Outcome::Value, DBL_MAX},
    {"1.7976931348623158e308", U'.', Outcome::Value, DBL_MAX},
    // Read in the extended range, but no double can hold them.
    {"1e400", U'.', Outcome::Overflow, 0},
    {"1e999", U'.', Outcome::Overflow, 0},
    {"1e0500", U'.', Outcome::Overflow, 0},
    {"-1E400", U'.', Outcome::Overflow, 0},
    {"1.7976931348623159e308", U'.', Outcome::Overflow, 0},
    // Just below the midpoint between the largest double and 2^1024, but the extended
    // rounding lands on the midpoint, and ties-to-even goes up.
    {"1.79769313486231580793e308", U'.', Outcome::Overflow, 0},
    {"1e4932", U'.', Outcome::Overflow, 0},
    // Not numbers.
    {"", U'.', Outcome::ConvertError, 0},
    {"   ", U'.', Outcome::ConvertError, 0},
    {"-", U'.', Outcome::ConvertError, 0},
    {"+", U'.', Outcome::ConvertError, 0},
    {"e5", U'.', Outcome::ConvertError, 0},
    {"-e5", U'.', Outcome::ConvertError, 0},
    {"1.2.3", U'.', Outcome::ConvertError, 0},
    {"1,,2", U',', Outcome::ConvertError, 0},
    {"1,5", U'.', Outcome::ConvertError, 0},
    {"1.5", U',', Outcome::ConvertError, 0},
    {"3.25", kArabicSeparator, Outcome::ConvertError, 0},
    {"3\xD9", kArabicSeparator, Outcome::ConvertError, 0}, // half a separator
    {"\t1", U'.', Outcome::ConvertError, 0},
    {"1\n", U'.', Outcome::ConvertError, 0},
    {"1 2", U'.', Outcome::ConvertError, 0},
    {"- 1", U'.', Outcome::ConvertError, 0},
    {"1 e5", U'.', Outcome::ConvertError, 0},
    {"1e5x", U'.', Outcome::ConvertError, 0},
    {"1e+-5", U'.', Outcome::ConvertError, 0},
    {"--1", U'.', Outcome::ConvertError, 0},
    {"0x10", U'.', Outcome::ConvertError, 0},
    {"inf", U'.', Outcome::ConvertError, 0},
    {"nan", U'.', Outcome::ConvertError, 0},
    {"1e5000", U'.', Outcome::ConvertError, 0}, // the exponent's digits stop at 500
    {"1e-5000", U'.', Outcome::ConvertError, 0},
    {"1e4933", U'.', Outcome::ConvertError, 0}, // beyond the extended range
};

TEST(StrToFloat, ReadsTheNumberSyntax)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(Show(c));
        switch (c.outcome) {
        case Outcome::Value: {
            const double v = StrToFloat(c.text, c.separator);
            EXPECT_EQ(v, c.value);
            EXPECT_EQ(std::signbit(v), std::signbit(c.value));
            break;
        }
        case Outcome::ConvertError: EXPECT_THROW(StrToFloat(c.text, c.separator), EConvertError); break;
        case Outcome::Overflow: EXPECT_THROW(StrToFloat(c.text, c.separator), EOverflow); break;
        }
    }
}

std::string Repeat(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// A text of thousands of characters, by its parts, and what it reads as: the double, and
// the extended value before it (significand * 2^exponent, or a significand of 0 for zero).
struct LongText {
    const char* what;
    bool negative;
    std::string whole;
    std::string fraction;
    int exponent;
    Outcome outcome;
    double value;
    std::uint64_t significand;
    int binaryExponent;
};

// 1 + 2^-53 + 2^-64 exactly: halfway between two extended numbers, the lower one even.
constexpr const char* kExtendedTie = "0000000000000001110765125711399292640635394491255283355712890625";

// Each value as Python's fractions give it: the decimal's exact value rounded to 64 bits
// (to nearest, ties to even, subnormals down to 2^-16445), and that rounded to 53 bits.
std::vector<LongText> LongTexts()
{
    return {
        // Leading zeros (the whole part's zero among them) put the first digit at
        // 10^-650 and below, where the order times log2(10) in millionths needs more
        // than 32 bits.
        {"650 leading zeros", false, "0", Repeat("0", 649) + "1", 0, Outcome::Value, 0, 0xd6c8895de0dcd66e, -2223},
        {"4,950 leading zeros: 3 * 2^-16445", false, "0", Repeat("0", 4949) + "1", 0, Outcome::Value, 0,
         0xc000000000000000, -16507},
        {"4,951 leading zeros, 4,953 characters: below half the smallest subnormal", false, "0",
         Repeat("0", 4950) + "1", 0, Outcome::Value, 0, 0, 0},
        {"4,951 leading zeros, negative", true, "0", Repeat("0", 4950) + "1", 0, Outcome::Value, -0.0, 0, 0},
        {"20,000 leading zeros", false, "0", Repeat("0", 19999) + "1", 0, Outcome::Value, 0, 0, 0},
        {"4,951 leading zeros and E4951", false, "0", Repeat("0", 4950) + "15", 4951, Outcome::Value, 1.5,
         0xc000000000000000, -63},
        {"5,000 leading zeros in the whole part", false, Repeat("0", 5000) + "1", "", 0, Outcome::Value, 1,
         0x8000000000000000, -63},
        {"4,000 leading zeros and E4002", false, "0", Repeat("0", 4000) + "25", 4002, Outcome::Value, 25,
         0xc800000000000000, -59},
        // Long digit runs.
        {"5,000 digits before the separator: beyond the extended range", false, Repeat("1234567890", 500), "", 0,
         Outcome::ConvertError, 0, 0, 0},
        {"4,932 nines: in the extended range, beyond the double's", false, Repeat("9", 4932), "", 0, Outcome::Overflow,
         0, 0xd72cb2a95c7ef6cd, 16320},
        {"5,000 digits after the separator", false, "0", Repeat("1234567890", 500), 0, Outcome::Value,
         0x1.f9add3746f65fp-4, 0xfcd6e9ba37b2f8e2, -67},
        {"5,000 digits on each side and E-4999", false, Repeat("1", 5000), Repeat("1234567890", 500), -4999,
         Outcome::Value, 0x1.1c71c71c71c72p+0, 0x8e38e38e38e38e39, -63},
        {"4,000 digits and E-4000", false, Repeat("1234567890", 400), "", -4000, Outcome::Value, 0x1.f9add3746f65fp-4,
         0xfcd6e9ba37b2f8e2, -67},
        {"4,000 nines and E-4000: 1 - 10^-4000", false, Repeat("9", 4000), "", -4000, Outcome::Value, 1,
         0x8000000000000000, -63},
        // A tie of the extended rounding and then of the double's, both to even; a 1 after
        // 5,000 zeros takes both up.
        {"the extended tie", false, "1", kExtendedTie, 0, Outcome::Value, 1, 0x8000000000000400, -63},
        {"the extended tie and a 1 after 5,000 zeros", false, "1", kExtendedTie + Repeat("0", 5000) + "1", 0,
         Outcome::Value, 0x1.0000000000001p+0, 0x8000000000000401, -63},
        // Exponents near the ends of the extended range.
        {"1E4931", false, "1", "", 4931, Outcome::Overflow, 0, 0xac23c22116cbf8a4, 16317},
        {"the largest extended number", false, "1", "18973149535723176502", 4932, Outcome::Overflow, 0,
         0xffffffffffffffff, 16320},
        {"1,2E4932", false, "1", "2", 4932, Outcome::ConvertError, 0, 0, 0},
        {"1E-4950", false, "1", "", -4950, Outcome::Value, 0, 0xc000000000000000, -16507},
        {"1,9E-4951: up to the smallest subnormal", false, "1", "9", -4951, Outcome::Value, 0, 0x8000000000000000,
         -16508},
        {"1,8E-4951: below half of it", false, "1", "8", -4951, Outcome::Value, 0, 0, 0},
    };
}

TEST(StrToFloat, ReadsLongTexts)
{
    for (const LongText& c : LongTexts()) {
        SCOPED_TRACE(c.what);
        const std::optional<SoftExtended> extended = RoundToExtended({c.negative, c.whole, c.fraction, c.exponent});
        ASSERT_EQ(extended.has_value(), c.outcome != Outcome::ConvertError);
        if (extended) {
            EXPECT_EQ(extended->negative, c.negative);
            EXPECT_EQ(extended->significand, c.significand);
            if (c.significand != 0) {
                EXPECT_EQ(extended->exponent, c.binaryExponent);
            }
        }
        for (char32_t separator : {U',', U'.', kArabicSeparator}) {
            std::string text = (c.negative ? "-" : "") + c.whole + EncodeUtf8(separator) + c.fraction;
            if (c.exponent != 0)
                text += "E" + std::to_string(c.exponent);
            SCOPED_TRACE("separator U+" + std::to_string(separator) + ", " + std::to_string(text.size()) +
                         " characters");
            switch (c.outcome) {
            case Outcome::Value: {
                const double v = StrToFloat(text, separator);
                EXPECT_EQ(v, c.value);
                EXPECT_EQ(std::signbit(v), std::signbit(c.value));
                break;
            }
            case Outcome::ConvertError: EXPECT_THROW(StrToFloat(text, separator), EConvertError); break;
            case Outcome::Overflow: EXPECT_THROW(StrToFloat(text, separator), EOverflow); break;
            }
        }
    }
}

TEST(StrToFloat, ErrorMessagesQuoteTheWholeText)
{
    try {
        StrToFloat(" 12a ", U'.');
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "' 12a ' is not a valid floating point value");
    }
    try {
        StrToFloat("1e400", U'.');
        FAIL() << "no error";
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Message(), "Floating point overflow");
    }
}

// The value is rounded to the 64-bit mantissa first and then to the double: where the
// first rounding lands on a midpoint between doubles, ties-to-even decides, and the
// answer differs from a direct rounding (strtod).
TEST(StrToFloat, RoundsThroughTheExtendedFormat)
{
    // 1 + 2^-53 + 2^-70: strtod gives 1 + 2^-52.
    const char* justAboveMidpoint = "1.0000000000000001110231494954629083427022351315827108919620513916015625";
    EXPECT_EQ(std::strtod(justAboveMidpoint, nullptr), 1.0000000000000002);
    EXPECT_EQ(StrToFloat(justAboveMidpoint, U'.'), 1.0);

    // 1 + 3 * 2^-53 - 2^-70: strtod gives 1 + 2^-52.
    const char* justBelowMidpoint = "1.0000000000000003330660603545997078267504321047454141080379486083984375";
    EXPECT_EQ(std::strtod(justBelowMidpoint, nullptr), 1.0000000000000002);
    EXPECT_EQ(StrToFloat(justBelowMidpoint, U'.'), 1.0000000000000004);
}

struct WriteCase {
    double value;
    char32_t separator;
    const char* text;
};

const WriteCase kWriteCases[] = {
    {0.0, U'.', "0"},
    {-0.0, U'.', "0"},
    {1, U'.', "1"},
    {-1.5, U',', "-1,5"},
    {0.1, U',', "0,1"},
    {2.5, kArabicSeparator, "2\u066B5"},
    {1.0 / 3, U'.', "0.333333333333333"},
    {2.0 / 3, U'.', "0.666666666666667"},
    {-123.456, U'.', "-123.456"},
    {0.30000000000000004, U'.', "0.3"},
    {1.0999999999999999, U'.', "1.1"},
    {1234567.0, U'.', "1234567"}, // no thousands separators
    {0.0001, U',', "0,0001"},     // smallest fixed
    {0.00012345, U'.', "0.00012345"},
    {0.00001, U',', "1E-5"},
    {0.000099999999999999, U'.', "9.9999999999999E-5"},
    {1.5e-7, U',', "1,5E-7"},
    {999999999999999.0, U'.', "999999999999999"}, // largest fixed
    {100000000000000.0, U'.', "100000000000000"},
    {999999999999999.9, U'.', "1E15"}, // rounds up into the next decade
    {1e15, U'.', "1E15"},
    {-2.5e20, U',', "-2,5E20"},
    {123456789012345678.0, U'.', "1.23456789012346E17"},
    {1e100, U'.', "1E100"},
    {DBL_MAX, U'.', "1.79769313486232E308"},
    {4.9406564584124654e-324, U'.', "4.94065645841247E-324"},
    // A value with exactly sixteen digits ending in 5 rounds away from zero.
    {100000000000000.5, U'.', "100000000000001"},
    {-100000000000000.5, U'.', "-100000000000001"},
    {0.1000000000000005, U'.', "0.100000000000001"}, // the double lies just above ...05
};

TEST(FloatToStr, WritesTheGeneralFormat)
{
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStr(c.value, c.separator), c.text);
    }
}

struct DigitsCase {
    double value;
    int digits;
    const char* text;
};

// Fewer or more digits than 15, in the same format; 17 digits tell neighbouring doubles apart.
const DigitsCase kDigitsCases[] = {
    {1.0000000000000002, 17, "1,0000000000000002"},
    {1.0000000000000002, 16, "1"},
    {1.0000000000000004, 17, "1,0000000000000004"},
    {0.1, 17, "0,10000000000000001"},
    {2.0 / 3, 3, "0,667"},
    {-1234.5, 2, "-1200"},
    {9.96, 2, "10"},
    {1.25, 2, "1,3"}, // an exact tie rounds away from zero
    {-1.25, 2, "-1,3"},
    {1e300 * 1.0000000000000002, 17, "1,0000000000000002E300"},
    {DBL_MAX, 17, "1,7976931348623157E308"},
    {4.9406564584124654e-324, 1, "5E-324"},
    {123.0, 0, "100"},                // fewer than one digit means one
    {0.1, 40, "0,10000000000000001"}, // more than 17 means 17
};

TEST(FloatToStrDigits, WritesAsManyDigitsAsAsked)
{
    for (const DigitsCase& c : kDigitsCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStrDigits(c.value, c.digits, U','), c.text);
    }
    EXPECT_EQ(FloatToStrDigits(0.1, 15, U','), FloatToStr(0.1, U','));
}

TEST(DecimalToStr, LaysOutDigitsLikeTheGeneralFormat)
{
    EXPECT_EQ(DecimalToStr(false, "15", 0, U','), "1,5");
    EXPECT_EQ(DecimalToStr(true, "25", -4, U','), "-0,00025");
    EXPECT_EQ(DecimalToStr(false, "25", -6, U','), "2,5E-6");
    EXPECT_EQ(DecimalToStr(false, "1000", 3, U','), "1000");
    EXPECT_EQ(DecimalToStr(false, "1000000000000000005", 0, U','), "1,000000000000000005");
    EXPECT_EQ(DecimalToStr(false, "95", 14, U','), "950000000000000");
    EXPECT_EQ(DecimalToStr(false, "1", 15, U','), "1E15");
    EXPECT_EQ(DecimalToStr(false, "15", 307, U'.'), "1.5E307");
    EXPECT_EQ(DecimalToStr(true, "000", 4, U','), "0");
    EXPECT_EQ(DecimalToStr(false, "", 4, U','), "0");
    // Exponents at the ends of an int: for INT_MAX the e of 0.d1d2... * 10^e is beyond one.
    EXPECT_EQ(DecimalToStr(false, "15", INT_MAX, U','), "1,5E2147483647");
    EXPECT_EQ(DecimalToStr(true, "15", INT_MIN, U','), "-1,5E-2147483648");
}

// Texts the program writes read back as the same or the nearest 15-digit value.
TEST(NumberText, WrittenTextReadsBack)
{
    const double values[] = {0.1, -7.25, 1e-5, 3.14159265358979, 1e300, -4.2e-300, 123456789012345.0};
    for (double v : values) {
        SCOPED_TRACE(v);
        for (char32_t sep : {U'.', U',', kArabicSeparator}) {
            const double back = StrToFloat(FloatToStr(v, sep), sep);
            EXPECT_NEAR(back, v, std::fabs(v) * 1e-15);
        }
    }
}

// Makes a Polish locale current for the C library, building it when a glibc system lacks it.
std::optional<std::string> EnterPolishLocale()
{
    for (const char* name : {"pl_PL.UTF-8", "pl_PL.utf8", "Polish_Poland.1250"}) {
        if (std::setlocale(LC_ALL, name))
            return name;
    }
#if defined(__GLIBC__)
    // Built into a folder of this run's own, gone once the C library has loaded it.
    std::string folder = (std::filesystem::temp_directory_path() / "krzywnik-locale-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return std::nullopt;
    const std::filesystem::path dir = folder;
    const std::string command = "localedef -i pl_PL -f UTF-8 '" + (dir / "pl_PL.UTF-8").string() + "' >/dev/null 2>&1";
    std::optional<std::string> entered;
    if (std::system(command.c_str()) == 0 || std::filesystem::exists(dir / "pl_PL.UTF-8")) {
        setenv("LOCPATH", dir.c_str(), 1);
        if (std::setlocale(LC_ALL, "pl_PL.UTF-8"))
            entered = "pl_PL.UTF-8";
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    if (entered)
        return entered;
#endif
    return std::nullopt;
}

// Once the program runs in a real Polish locale the C library switches to a comma;
// the number text must not follow it.
TEST(NumberText, IgnoresTheCLibraryLocale)
{
    const auto locale = EnterPolishLocale();
    if (!locale)
        GTEST_SKIP() << "no Polish locale can be made on this machine";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_EQ(StrToFloat("2.5", U'.'), 2.5);
    EXPECT_EQ(StrToFloat("2,5", U','), 2.5);
    EXPECT_THROW(StrToFloat("2,5", U'.'), EConvertError);
    EXPECT_EQ(FloatToStr(2.5, U'.'), "2.5");
    EXPECT_EQ(FloatToStr(1.5e-7, U'.'), "1.5E-7");
    EXPECT_EQ(FloatToStr(100000000000000.5, U'.'), "100000000000001");
    std::setlocale(LC_ALL, "C");
}

} // namespace

TEST(ShortestToStr, WritesTheFewestDigitsThatReadBack)
{
    const std::pair<double, const char*> cases[] = {
        {0.1, "0,1"},
        {1.0 / 3, "0,3333333333333333"},
        {1.0000000000000002, "1,0000000000000002"},
        {-2.5e-5, "-2,5E-5"},
        {1e15, "1E15"},
        {123456789012345.6, "123456789012345,6"},
        {DBL_MAX, "1,7976931348623157E308"},
        {4.9406564584124654e-324, "5E-324"},
        {-0.0, "-0"},
        {0.0, "0"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ShortestToStr(value, U','), text);
    }
}

TEST(ShortestToStr, ReadsBackBitForBit)
{
    // Random bit patterns cover every exponent, subnormals included; the text is read
    // back by the standard's correctly rounding reader, with the separator put back.
    std::mt19937_64 bits(20261216);
    for (int i = 0; i < 200'000; ++i) {
        double value = std::bit_cast<double>(bits());
        if (!std::isfinite(value))
            continue;
        const std::string text = ShortestToStr(value, U',');
        std::string plain = text;
        std::replace(plain.begin(), plain.end(), ',', '.');
        double back = 0;
        const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), back);
        ASSERT_EQ(read.ptr, plain.data() + plain.size()) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}
