// Unsigned integers of any size: the few operations the exact reading of a decimal needs.
#pragma once

#include <cstdint>
#include <vector>

using UInt128 = unsigned __int128;

class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const;

    // this = this * factor + addend.
    void MultiplyAdd(std::uint64_t factor, std::uint64_t addend);
    void Multiply(const BigNatural& other);
    void ShiftLeft(int bits);

    // The value's top bits: floor(this / 2^shift), where shift is the least that leaves at
    // most count bits (count <= 128); whether a bit below them was set.
    UInt128 TopBits(int count, int& shift, bool& inexact) const;

    // floor(this / divisor) for a quotient below 2^128 and a nonzero divisor, and whether
    // the division leaves a remainder.
    UInt128 DivideNarrowQuotient(const BigNatural& divisor, bool& inexact) const;

    static BigNatural PowerOfFive(int exponent);

private:
    void Trim();

    std::vector<std::uint64_t> limbs_; // least significant first, no leading zero limb
};
