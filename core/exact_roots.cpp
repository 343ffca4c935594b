// Root isolation by bisection over the doubles' order, so that at most about 64 steps
// split any interval down to neighbouring doubles, whatever the magnitudes.
#include "core/exact_roots.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace exact {

namespace {

// The doubles in order as integers: neighbouring doubles are neighbouring keys, and
// both zeros are key 0.
std::int64_t KeyOf(double x)
{
    if (x == 0)
        return 0;
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits >= 0 ? bits : -(bits & INT64_MAX);
}

double DoubleOf(std::int64_t key)
{
    return key >= 0 ? std::bit_cast<double>(key) : -std::bit_cast<double>(-key);
}

// hi - lo for lo <= hi, which may be beyond the range of int64_t.
std::uint64_t Distance(std::int64_t lo, std::int64_t hi)
{
    return static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
}

std::int64_t MiddleKey(std::int64_t lo, std::int64_t hi)
{
    return lo + static_cast<std::int64_t>(Distance(lo, hi) / 2);
}

class Isolation {
public:
    explicit Isolation(const SturmChain& chain) : chain_(chain), f_(chain.Front()) {}

    std::vector<IsolatedRoot> Run(double from, double to)
    {
        if (f_.SignAt(from) == 0)
            PushExact(from, DyadicOf(from));
        if (from < to)
            Split(KeyOf(from), chain_.Variations(from), KeyOf(to), chain_.Variations(to));
        return std::move(roots_);
    }

private:
    void PushExact(double x, Dyadic at) { roots_.push_back({x, true, at, {}, {}, chain_.Slope().SignAt(at)}); }

    // The roots in (lo, hi], vlo - vhi of them.
    void Split(std::int64_t lo, int vlo, std::int64_t hi, int vhi)
    {
        const int count = vlo - vhi;
        if (count <= 0)
            return;
        if (Distance(lo, hi) == 1) {
            Gap(lo, vlo, hi, vhi);
            return;
        }
        if (count == 1) {
            One(lo, hi);
            return;
        }
        const std::int64_t mid = MiddleKey(lo, hi);
        const int vmid = chain_.Variations(DoubleOf(mid));
        Split(lo, vlo, mid, vmid);
        Split(mid, vmid, hi, vhi);
    }

    // The one root in (lo, hi]: bisected by the polynomial's sign alone, which is the
    // sign at hi above the root and the other one below it.
    void One(std::int64_t lo, std::int64_t hi)
    {
        const int above = f_.SignAt(DoubleOf(hi));
        if (above == 0) {
            PushExact(DoubleOf(hi), DyadicOf(DoubleOf(hi)));
            return;
        }
        while (Distance(lo, hi) > 1) {
            const std::int64_t mid = MiddleKey(lo, hi);
            const int s = f_.SignAt(DoubleOf(mid));
            if (s == 0) {
                PushExact(DoubleOf(mid), DyadicOf(DoubleOf(mid)));
                return;
            }
            (s == above ? hi : lo) = mid;
        }
        const Dyadic a = DyadicOf(DoubleOf(lo));
        const Dyadic b = DyadicOf(DoubleOf(hi));
        const Dyadic half = Midpoint(a, b);
        const int s = f_.SignAt(half);
        if (s == 0) {
            PushExact(Even(lo, hi), half);
            return;
        }
        roots_.push_back({DoubleOf(s == above ? lo : hi), false, {}, a, b, above});
    }

    static double Even(std::int64_t lo, std::int64_t hi) { return DoubleOf(lo % 2 == 0 ? lo : hi); }

    // Two roots or more between neighbouring doubles: bisected further, over dyadics,
    // until each stands alone; those below the midpoint round down, those above up.
    void Gap(std::int64_t lo, int vlo, std::int64_t hi, int vhi)
    {
        const Dyadic a = DyadicOf(DoubleOf(lo));
        const Dyadic b = DyadicOf(DoubleOf(hi));
        const Dyadic half = Midpoint(a, b);
        const int vhalf = chain_.Variations(half);
        const double down = DoubleOf(lo);
        const double up = DoubleOf(hi);
        Deep(a, vlo, half, vhalf, [&](const Dyadic& at) { return Compare(at, half) < 0 ? down : Even(lo, hi); });
        Deep(half, vhalf, b, vhi, [&](const Dyadic&) { return up; });
    }

    template <typename Nearest>
    void Deep(const Dyadic& l, int vl, const Dyadic& r, int vr, const Nearest& nearest)
    {
        const int count = vl - vr;
        if (count <= 0)
            return;
        if (count == 1) {
            const int above = f_.SignAt(r);
            if (above == 0)
                PushExact(nearest(r), r);
            else
                roots_.push_back({nearest(l), false, {}, l, r, above});
            return;
        }
        const Dyadic m = Midpoint(l, r);
        const int vm = chain_.Variations(m);
        Deep(l, vl, m, vm, nearest);
        Deep(m, vm, r, vr, nearest);
    }

    const SturmChain& chain_;
    const Polynomial& f_;
    std::vector<IsolatedRoot> roots_;
};

} // namespace

std::vector<IsolatedRoot> IsolateRoots(const SturmChain& chain, double from, double to)
{
    return Isolation(chain).Run(from, to);
}

ProvenRoots RootsIn(const Coefficients& a, double from, double to)
{
    ProvenRoots result;
    for (const Factor& factor : SquareFreeFactors(a)) {
        const SturmChain chain(factor.g);
        for (const IsolatedRoot& root : IsolateRoots(chain, from, to)) {
            result.roots.push_back({root.x, factor.multiplicity});
            ++result.count;
        }
    }
    std::sort(result.roots.begin(), result.roots.end(), [](const RootAt& p, const RootAt& q) { return p.x < q.x; });
    // Distinct roots that round to one double: that double once, the largest multiplicity.
    std::vector<RootAt> merged;
    for (const RootAt& root : result.roots) {
        if (!merged.empty() && merged.back().x == root.x)
            merged.back().multiplicity = std::max(merged.back().multiplicity, root.multiplicity);
        else
            merged.push_back(root);
    }
    result.roots = std::move(merged);
    return result;
}

} // namespace exact
