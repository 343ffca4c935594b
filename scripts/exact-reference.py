#!/usr/bin/env python3
"""Writes the table the exact arithmetic's tests check against, computed with Python's
fractions alone: float(Fraction) is correctly rounded and raises OverflowError beyond the
double range, so nothing here depends on the program's own code.

Lines (numbers as hex floats, coefficient lists highest power first, comma-separated):
  sign C X S                the exact sign of p at X
  integral C A B R          the integral from A to B rounded once, or "overflow"
  absolute C A B R          the integral of |p| over [min, max], split at the doubles
                            nearest the roots inside, rounded once, or "overflow"
  roots C FROM TO N LIST    N distinct real roots in [FROM, TO]; LIST the doubles nearest
                            them with the largest multiplicity among those rounding there,
                            as X@M separated by ";" ("none" for none)

Usage: scripts/exact-reference.py [OUTPUT]   (default tests/core/data/exact_reference.txt)
"""
import math
import os
import random
import sys
from fractions import Fraction as F

# --- Polynomials over the rationals, lowest power first ---------------------------------


def poly(c):
    """Floats, highest power first, to Fractions, lowest first, trimmed."""
    return trim([F(x) for x in reversed(c)])


def trim(p):
    p = list(p)
    while p and p[-1] == 0:
        p.pop()
    return p


def value(p, x):
    y = F(0)
    for a in reversed(p):
        y = y * x + a
    return y


def sign(v):
    return (v > 0) - (v < 0)


def derivative(p):
    return trim([k * p[k] for k in range(1, len(p))])


def sub(p, q):
    n = max(len(p), len(q))
    return trim([(p[k] if k < len(p) else 0) - (q[k] if k < len(q) else 0) for k in range(n)])


def divmod_poly(p, q):
    p = list(p)
    quotient = [F(0)] * max(len(p) - len(q) + 1, 0)
    while len(p) >= len(q) and p:
        t = p[-1] / q[-1]
        shift = len(p) - len(q)
        quotient[shift] = t
        for k, a in enumerate(q):
            p[shift + k] -= t * a
        p = trim(p[:-1]) if p[-1] == 0 else trim(p)
    return trim(quotient), p


def monic(p):
    return [a / p[-1] for a in p]


def gcd(p, q):
    while q:
        p, q = q, divmod_poly(p, q)[1]
    return monic(p)


def square_free(p):
    """Yun's algorithm: [(factor, multiplicity)], factors of positive degree."""
    slope = derivative(p)
    common = gcd(p, slope)
    b = divmod_poly(p, common)[0]
    d = sub(divmod_poly(slope, common)[0], derivative(b))
    factors = []
    m = 1
    while len(b) > 1:
        g = gcd(b, d) if d else monic(b)
        if len(g) > 1:
            factors.append((g, m))
        b = divmod_poly(b, g)[0]
        d = sub(divmod_poly(d, g)[0] if d else [], derivative(b))
        m += 1
    return factors


def sturm(g):
    chain = [g, derivative(g)]
    while len(chain[-1]) > 1:
        r = divmod_poly(chain[-2], chain[-1])[1]
        if not r:
            break
        chain.append([-a for a in r])
    return chain


def variations(chain, x):
    signs = [s for s in (sign(value(q, x)) for q in chain) if s != 0]
    return sum(1 for s, t in zip(signs, signs[1:]) if s != t)


# --- Roots at the nearest doubles ---------------------------------------------------------


def nearest_root(g, lo, hi):
    """The double nearest the one root of g in (lo, hi], by bisection over the rationals
    until both ends round to one double."""
    above = sign(value(g, hi))
    if above == 0:
        return float(hi)
    while True:
        f, h = float(lo), float(hi)
        if f == h:
            return f
        if math.nextafter(f, math.inf) == h:
            tie = (F(f) + F(h)) / 2
            if tie <= lo:
                return h
            if tie >= hi:
                return f
            s = sign(value(g, tie))
            if s == 0:
                return float(tie)
            return f if s == above else h
        m = (lo + hi) / 2
        s = sign(value(g, m))
        if s == 0:
            return float(m)
        if s == above:
            hi = m
        else:
            lo = m


def isolate(chain, lo, hi, vlo, vhi, out):
    """Intervals (lo, hi] holding one root each."""
    if vlo - vhi == 0:
        return
    if vlo - vhi == 1:
        out.append((lo, hi))
        return
    m = (lo + hi) / 2
    vm = variations(chain, m)
    isolate(chain, lo, m, vlo, vm, out)
    isolate(chain, m, hi, vm, vhi, out)


def roots(c, a, b):
    """(count, [(nearest double, multiplicity)]) for the real roots in [a, b]."""
    p = poly(c)
    if len(p) <= 1:
        return 0, []
    lo, hi = F(a), F(b)
    found = []
    count = 0
    for g, m in square_free(p):
        chain = sturm(g)
        here = []
        if value(g, lo) == 0:
            here.append(a)
        intervals = []
        if lo < hi:
            isolate(chain, lo, hi, variations(chain, lo), variations(chain, hi), intervals)
        here += [nearest_root(g, l, h) for l, h in intervals]
        count += len(here)
        found += [(x, m) for x in here]
    merged = {}
    for x, m in found:
        merged[x] = max(merged.get(x, 0), m)
    return count, sorted(merged.items())


# --- Integrals ----------------------------------------------------------------------------


def integral(c, a, b):
    p = poly(c)
    a, b = F(a), F(b)
    return sum((coefficient * (b ** (k + 1) - a ** (k + 1)) / (k + 1) for k, coefficient in enumerate(p)), F(0))


def absolute(c, a, b):
    lo, hi = min(a, b), max(a, b)
    breaks = [lo] + [x for x, _ in roots(c, lo, hi)[1] if lo < x < hi] + [hi]
    return sum((abs(integral(c, s, t)) for s, t in zip(breaks, breaks[1:])), F(0))


def rounded(q):
    try:
        return float(q).hex()
    except OverflowError:
        return "overflow"


# --- The cases ----------------------------------------------------------------------------

DBL_MAX = sys.float_info.max
TWO = 2.0


def expanded(rs):
    """The coefficients of prod (x - r) for the doubles rs, expanded exactly (the tests
    use only products whose coefficients are doubles)."""
    p = [F(1)]
    for r in rs:
        p = [a - F(r) * b for a, b in zip(p + [F(0)], [F(0)] + p)]
    out = [float(a) for a in p]
    assert all(F(x) == a for x, a in zip(out, p)), "not exact in doubles"
    return out


SEVEN_THREES = expanded([3.0] * 7)
SEVEN_BIG = expanded([3 * TWO**40] * 7)
# x^4 (x - 1)^3 -/+ 2^-300: the triple root splits, one real root 2^-100 from 1.
TRIPLE_BELOW = [1.0, -3.0, 3.0, -1.0, 0.0, 0.0, 0.0, -(TWO**-300)]
TRIPLE_ABOVE = [1.0, -3.0, 3.0, -1.0, 0.0, 0.0, 0.0, TWO**-300]
# x^5 (x - 1)^2 -/+ 2^-300: two roots 2^-150 either side of 1, or none near it.
DOUBLE_SPLIT = [1.0, -2.0, 1.0, 0.0, 0.0, 0.0, 0.0, -(TWO**-300)]
DOUBLE_GONE = [1.0, -2.0, 1.0, 0.0, 0.0, 0.0, 0.0, TWO**-300]
# (x - 5*2^200)^4 (x - 1)^3 and (x - 2^-200)^5 (x + 2^200)^2 expanded in doubles (so
# rounded): coefficients of wildly different sizes.
HUGE_CLUSTER = [float.fromhex(h) for h in (
    "0x1p+0", "-0x1.4p+204", "0x1.2cp+407", "-0x1.f4p+608", "0x1.388p+809", "-0x1.d4cp+810", "0x1.d4cp+810",
    "-0x1.388p+809")]
TINY_CLUSTER = [float.fromhex(h) for h in (
    "0x1p+0", "0x1p+201", "0x1p+400", "-0x1.4p+202", "0x1.4p+3", "-0x1.4p-197", "0x1.4p-398", "-0x1p-600")]

# Points where a 113-bit Horner evaluation gets the sign wrong (the tests show it), and
# the intervals whose roots the tests check.
FLOATING_FAILURES = [
    (SEVEN_THREES, float.fromhex("0x1.7ffffffffff38p+1"), 0.0, 6.0),
    (SEVEN_BIG, float.fromhex("0x1.7ffffffffff38p+41"), TWO**41, TWO**42),
    (TRIPLE_BELOW, float.fromhex("0x1.0000000000001p+0"), -1.0, 2.0),
    (TRIPLE_ABOVE, float.fromhex("0x1.fffffffffff38p-1"), -1.0, 2.0),
    (HUGE_CLUSTER, float.fromhex("0x1.3ffffffffff38p+202"), -(TWO**300), TWO**300),
    (TINY_CLUSTER, float.fromhex("0x1.fffffffffff38p-201"), -(TWO**300), TWO**300),
]

ROOT_CASES = [(c, a, b) for c, _, a, b in FLOATING_FAILURES] + [
    (DOUBLE_SPLIT, -1.0, 2.0),
    (DOUBLE_GONE, -1.0, 2.0),
    ([1.0, 0.0, -2.0], -2.0, 2.0),
    ([1.0, -6.0, 11.0, -6.0], 1.0, 3.0),
    ([2.0, -(2.0 + TWO**-51)], 0.0, 2.0),  # the root 1 + 2^-52, a double
    ([2.0, -(TWO**-1074)], -1.0, 1.0),  # the root 2^-1075: halfway, to the even 0
    ([2.0, -3 * TWO**-1074], -1.0, 1.0),  # the root 3 * 2^-1075: halfway, to the even 2^-1073
    ([1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], -1.0, 1.0),
    ([1.0, -1.0], 1.0, 1.0),
    # (x - 1)^2 (x^5 - s), s = 1 - 2^-53: the double root 1 and a simple one 2^-53/5 below
    # it round to one double, which keeps the larger multiplicity.
    ([1.0, -2.0, 1.0, 0.0, 0.0, -(1 - TWO**-53), 2 - TWO**-52, -(1 - TWO**-53)], -2.0, 2.0),
    # Remainder sequences whose degrees drop by two (with a negative leading coefficient).
    ([1.0, 0.0, 0.0, 3.0, 0.0, -1.0], -10.0, 10.0),
    ([1.0, 0.0, 0.0, -3.0, 0.0, 1.0], -10.0, 10.0),
    ([-2.0, 0.0, 0.0, 0.0, 5.0, 0.0, -1.0, 0.25], -10.0, 10.0),
]

SIGN_CASES = [(c, x) for c, x, _, _ in FLOATING_FAILURES] + [
    (SEVEN_THREES, 3.0),
    (SEVEN_THREES, math.nextafter(3.0, math.inf)),
    (SEVEN_THREES, math.nextafter(3.0, -math.inf)),
    (SEVEN_BIG, 3 * TWO**40),
    (TRIPLE_BELOW, 1.0),
    (DOUBLE_SPLIT, 1.0),
    (DOUBLE_GONE, 1.0),
    ([1.0, 0.0, -2.0], float.fromhex("0x1.6a09e667f3bccp+0")),
    ([1.0, 0.0, -2.0], float.fromhex("0x1.6a09e667f3bcdp+0")),
    ([DBL_MAX, -DBL_MAX], 1.0),
    ([DBL_MAX, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -(TWO**-1074)], TWO**-1074),
    ([TWO**-1074, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -DBL_MAX], DBL_MAX),
    ([0.0, 0.0, 0.0], 1.5),
    ([-7.0], 1e300),
]

INTEGRAL_CASES = [
    ([1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -1e10], -1e5, 1e5),  # x^7 - 1e10: the odd part cancels
    ([1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -1.0], -3.0, 3.0),
    ([1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], -1e300, 1e300),  # exactly zero, inf - inf in doubles
    ([1e-200, -3e100, 0.0, 7e250], -1e50, 3e50),
    ([TWO**-600, 0.0, TWO**600], 0.0, TWO**300),
    ([1e300, 0.0, 1e-300], -1e-100, 1e-100),
    ([1.0], -DBL_MAX / 2, DBL_MAX / 2),  # DBL_MAX exactly
    ([1.0], -DBL_MAX / 2, TWO**1023),  # halfway between DBL_MAX and 2^1024: overflow
    ([1.0 - TWO**-53], -DBL_MAX / 2, TWO**1023),  # just below: DBL_MAX
    ([1.0, 0.0], 0.0, 1e300),  # overflow
    ([1.0, 0.0, 0.0], -1e300, 1e300),  # overflow
    ([1.0, 0.0], 0.0, TWO**-537),  # 2^-1075: halfway to the smallest subnormal, to 0
    ([3.0, 0.0], 0.0, TWO**-537),  # 3 * 2^-1075: halfway, to the even 2^-1073
    ([1.0, 0.0], 0.0, TWO**-511),  # 2^-1023: subnormal, exact
    ([1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 0.0, float.fromhex("0x1.8p-134")),
    ([-1.0, 0.0], 0.0, TWO**-538),  # a negative value below half the smallest: -0
    ([1.0, -6.0, 11.0, -6.0], 3.0, -2.0),  # reversed bounds
    ([1.0, 0.0, 0.0, 0.0], -2.0, 2.0),  # exactly zero
    ([0.0, 0.0, 0.0], 1.0, 2.0),
    ([5.0], -1.5, 2.25),
    ([0.0, 0.0, 2.0, -1.0], 0.1, 0.7),  # leading zeros
    (SEVEN_THREES, 2.9, 3.2),
    (SEVEN_BIG, 3 * TWO**40 - 1, 3 * TWO**40 + TWO**12),
    (TINY_CLUSTER, -1e-60, 1e-60),
]

ABSOLUTE_CASES = [
    ([1.0, 0.0, -2.0], -2.0, 2.0),
    ([1.0, -6.0, 11.0, -6.0], 4.0, 0.0),
    ([1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -1e10], -1e5, 1e5),
    (DOUBLE_SPLIT, -1.0, 2.0),
    (TRIPLE_ABOVE, -1.0, 2.0),
    ([1.0, 0.0], -1e300, 1e300),  # overflow
    ([0.0, 0.0], -1.0, 1.0),
]


def random_cases(rng):
    """Degree 7 with coefficients and bounds of assorted sizes."""
    integrals, signs = [], []
    for _ in range(40):
        c = [rng.choice([-1, 1]) * rng.random() * 10.0 ** rng.randint(-30, 30) for _ in range(8)]
        a, b = (rng.choice([-1, 1]) * rng.random() * 10.0 ** rng.randint(-20, 20) for _ in range(2))
        integrals.append((c, a, b))
        signs.append((c, a))
    return integrals, signs


def hexes(c):
    return ",".join(x.hex() for x in c)


def lines():
    rng = random.Random(20240607)
    more_integrals, more_signs = random_cases(rng)
    yield "# Generated by scripts/exact-reference.py from Python's fractions; run it to regenerate."
    for c, x in SIGN_CASES + more_signs:
        yield f"sign {hexes(c)} {x.hex()} {sign(value(poly(c), F(x)))}"
    for c, a, b in INTEGRAL_CASES + more_integrals:
        yield f"integral {hexes(c)} {a.hex()} {b.hex()} {rounded(integral(c, a, b))}"
    for c, a, b in ABSOLUTE_CASES:
        yield f"absolute {hexes(c)} {a.hex()} {b.hex()} {rounded(absolute(c, a, b))}"
    for c, a, b in ROOT_CASES:
        count, found = roots(c, a, b)
        listed = ";".join(f"{x.hex()}@{m}" for x, m in found) or "none"
        yield f"roots {hexes(c)} {a.hex()} {b.hex()} {count} {listed}"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tests", "core", "data",
                                                                "exact_reference.txt")
    text = "\n".join(lines()) + "\n"
    with open(output, "w", encoding="ascii") as f:
        f.write(text)


if __name__ == "__main__":
    main()
