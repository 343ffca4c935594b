// The 80-bit extended format in integer arithmetic: a 64-bit significand and an exponent
// range wide enough that no product or sum of doubles leaves it. Slow, exact, and the
// same on every machine; the fast paths fall back on it for their rare hard cases.
#pragma once

#include <cstdint>

struct SoftExtended {
    // value = (negative ? -1 : 1) * significand * 2^exponent; a nonzero significand has
    // its top bit set. Zero keeps its sign. Infinities and NaNs are not represented:
    // the operations below hand non-finite operands back to double arithmetic.
    bool negative = false;
    int exponent = 0;
    std::uint64_t significand = 0;

    static SoftExtended FromDouble(double value); // exact; value must be finite
    bool IsZero() const { return significand == 0; }
};

// The exact product of two finite doubles rounded to 64 bits, to nearest, ties to even.
SoftExtended ExtendedProduct(double a, double b);

// The exact sum rounded to 64 bits, to nearest, ties to even.
SoftExtended ExtendedSum(const SoftExtended& a, const SoftExtended& b);

// 1 / value rounded to 64 bits; value must be finite and nonzero.
SoftExtended ExtendedReciprocal(double value);

// The extended value rounded to a double as a store rounds it: to nearest, ties to
// even, to the denormal grid below the normal range, to an infinity beyond it.
double ExtendedToDouble(const SoftExtended& value);

// -1, 0 or 1 as a is below, equal to or above b.
int CompareExtended(const SoftExtended& a, const SoftExtended& b);

// The stores of one extended operation, done exactly in software. Non-finite operands
// give what double arithmetic gives (an infinity or a NaN), as the x87 would.
double SoftStoredProduct(double a, double b);              // a * b
double SoftStoredSum(double a, double b);                  // a + b
double SoftStoredProductSum(double a, double b, double c); // a * b + c, the product held in 64 bits
double SoftStoredReciprocal(double value);                 // 1 / value
