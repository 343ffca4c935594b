// Number text: reading and writing numbers by hand-written rules, free of the C locale
// and of any floating-point format wider than a double.
#include "platform/rtl/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/rtl/decimal_reading.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/soft_extended.h"

std::string EncodeUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exponent digits are read only while the exponent is below this: beyond ±4951, the
// extended format's reach with its subnormals, and well inside an int.
constexpr int kLongestExponent = 500;

[[noreturn]] void NotANumber(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The number's parts, or nothing when the text is no number.
std::optional<DecimalText> Parse(std::string_view text, std::string_view separator)
{
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    while (end > i && text[end - 1] == ' ')
        --end;

    DecimalText number;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    auto digitsFrom = [&](std::size_t from) {
        while (i < end && IsDigit(text[i]))
            ++i;
        return text.substr(from, i - from);
    };
    number.whole = digitsFrom(i);
    bool mantissa = !number.whole.empty();
    if (i < end && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        number.fraction = digitsFrom(i);
        mantissa = true; // a lone separator reads as 0
    }
    if (!mantissa)
        return std::nullopt;

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        // One more digit than these is left over, and the text is then no number.
        int exponent = 0;
        while (i < end && IsDigit(text[i]) && exponent < kLongestExponent)
            exponent = exponent * 10 + (text[i++] - '0');
        number.exponent = negative ? -exponent : exponent;
    }
    if (i != end)
        return std::nullopt;
    return number;
}

} // namespace

double StrToFloat(std::string_view text, char32_t separator)
{
    const std::optional<DecimalText> number = Parse(text, EncodeUtf8(separator));
    if (!number)
        NotANumber(text);
    const std::optional<SoftExtended> value = RoundToExtended(*number);
    if (!value)
        NotANumber(text); // beyond the extended range
    const double stored = ExtendedToDouble(*value);
    if (std::isinf(stored))
        ThrowOverflow();
    return stored;
}

namespace {

// The significant digits of |value|, rounded half away from zero on its exact
// decimal expansion and stripped of trailing zeros, and the decimal exponent
// of the first digit.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// Where the digits after the point start in Scientific's text: after the first digit and the point.
constexpr std::size_t kFractionStart = 2;

// Scientific digits of |value| ("d.ddd...e+XX"), locale-free, precision digits after the point.
std::string Scientific(double magnitude, int precision)
{
    char buffer[1024];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
    return std::string(buffer, result.ptr);
}

// Six correctly rounded digits more decide the rounding unless they end in a bare
// tie, which only the exact expansion can settle: a double's has at most 767
// significant digits, so this many after the point are exact.
constexpr int kGuardDigits = 6;
constexpr int kExactPrecision = 800;
constexpr int kMostDigitsAfterPoint = 16;

Digits RoundTo(double magnitude, int count)
{
    const std::size_t wanted = static_cast<std::size_t>(count);
    const std::size_t fraction = wanted - 1 + kGuardDigits; // digits after the point
    const std::string text = Scientific(magnitude, static_cast<int>(fraction));
    const std::string all = text.substr(0, 1) + text.substr(kFractionStart, fraction);
    int exponent = std::atoi(text.c_str() + kFractionStart + fraction + 1); // past the 'e'
    const std::string tail = all.substr(wanted);
    std::string tie(kGuardDigits, '0'); // "500000"
    tie.front() = '5';
    bool up = tail > tie;
    if (tail == tie)
        up = Scientific(magnitude, kExactPrecision)[kFractionStart + wanted - 1] >= '5'; // the exact next digit
    std::string digits = all.substr(0, wanted);
    if (up) {
        int k = count - 1;
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[k];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {digits, exponent};
}

} // namespace

int DecimalExponent(double magnitude)
{
    // Seventeen significant digits, correctly rounded, tell the exponent unless they rounded
    // up into the next decade, which only a 1 with zeros can show; the exact expansion
    // settles that.
    std::string text = Scientific(magnitude, kMostDigitsAfterPoint);
    if (text.compare(0, kFractionStart + kMostDigitsAfterPoint, "1.0000000000000000") == 0)
        text = Scientific(magnitude, kExactPrecision);
    return std::atoi(text.c_str() + text.find('e') + 1);
}

namespace {
// The general format writes a number without an exponent from 0.0001 up to below 10^15,
// that is while 0.d1d2... * 10^e has e in this range.
constexpr std::int64_t kPlainFrom = -3;
constexpr std::int64_t kPlainTo = 15;

// A double needs at most 17 significant digits to be told from its neighbours; the
// display shows 15.
constexpr int kMostDigits = 17;
constexpr int kShownDigits = 15;
} // namespace

namespace {

// "-2147483648": an exponent as long as an int's.
constexpr std::ptrdiff_t kLongestInt = 11;

// Lays the decimal out at at, which has room for the digits, 24 bytes more and the
// separator, and returns the end. The digits hold no trailing zeros and are not "0".
char* WriteDecimal(char* at, bool negative, std::string_view digits, int exponent, std::string_view separatorUtf8)
{
    auto put = [&at](std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    };
    if (negative)
        *at++ = '-';
    // The value as 0.d1d2... * 10^e, which for INT_MAX is beyond an int (and a 32-bit long).
    const std::int64_t e = std::int64_t{exponent} + 1;
    if (e >= kPlainFrom && e <= kPlainTo) {
        if (e > 0) {
            const std::size_t whole = static_cast<std::size_t>(e);
            if (digits.size() <= whole) {
                put(digits);
                std::memset(at, '0', whole - digits.size());
                at += whole - digits.size();
            } else {
                put(digits.substr(0, whole));
                put(separatorUtf8);
                put(digits.substr(whole));
            }
        } else {
            *at++ = '0';
            put(separatorUtf8);
            std::memset(at, '0', static_cast<std::size_t>(-e));
            at += -e;
            put(digits);
        }
    } else {
        *at++ = digits.front();
        if (digits.size() > 1) {
            put(separatorUtf8);
            put(digits.substr(1));
        }
        *at++ = 'E';
        at = std::to_chars(at, at + kLongestInt, exponent).ptr;
    }
    return at;
}

} // namespace

std::string DecimalToStr(bool negative, std::string_view digits, int exponent, char32_t separator)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.remove_suffix(1);
    if (digits.empty() || digits == "0")
        return "0";
    const std::string sep = EncodeUtf8(separator);
    // Room for the sign, 15 leading or trailing zeros beside the digits, and an exponent.
    std::string out(digits.size() + sep.size() + 24, '\0');
    out.resize(static_cast<std::size_t>(WriteDecimal(out.data(), negative, digits, exponent, sep) - out.data()));
    return out;
}

char* WriteShortest(char* at, double value, std::string_view separatorUtf8)
{
    auto put = [&at](std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    };
    if (std::isnan(value)) {
        put("NAN");
        return at;
    }
    if (std::isinf(value)) {
        put(value > 0 ? "INF" : "-INF");
        return at;
    }
    if (value == 0) {
        put(std::signbit(value) ? "-0" : "0"); // a negative zero reads back as one
        return at;
    }
    // The shortest scientific digits that read back to the value: "d[.ddd]e[-]x".
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific).ptr;
    char digits[24];
    std::size_t count = 0;
    const char* e = text;
    for (; *e != 'e'; ++e)
        if (*e != '.')
            digits[count++] = *e;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
    return WriteDecimal(at, value < 0, std::string_view(digits, count), exponent, separatorUtf8);
}

std::string ShortestToStr(double value, char32_t separator)
{
    const std::string sep = EncodeUtf8(separator);
    std::string out(kShortestRoom + sep.size(), '\0');
    out.resize(static_cast<std::size_t>(WriteShortest(out.data(), value, sep) - out.data()));
    return out;
}

std::string FloatToStrDigits(double value, int significantDigits, char32_t separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0.0)
        return "0";
    const int count = std::clamp(significantDigits, 1, kMostDigits);
    const auto [digits, exponent] = RoundTo(std::fabs(value), count);
    return DecimalToStr(value < 0, digits, exponent, separator);
}

std::string FloatToStr(double value, char32_t separator)
{
    return FloatToStrDigits(value, kShownDigits, separator);
}
