// Small deterministic random source for the demo disc generator.
//
// SplitMix64 is used instead of QRandomGenerator/std engines so that a given
// seed produces byte-identical discs on every Qt version and platform.
#pragma once

#include <QtGlobal>

#include <cstddef>

namespace demo {

class Rng
{
public:
    explicit Rng(quint64 seed) : m_state(seed) {}

    // An independent stream for item `index` of kind `salt`; lets every
    // program or picture draw its own numbers regardless of build order.
    static Rng stream(quint64 seed, quint64 salt, quint64 index)
    {
        Rng mixer(seed ^ (salt * 0x9E3779B97F4A7C15ULL));
        for (int i = 0; i < 2; ++i)
            mixer.next();
        return Rng(mixer.next() ^ (index * 0xD1B54A32D192ED03ULL));
    }

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n); n must be positive.
    int below(int n) { return static_cast<int>(next() % static_cast<quint64>(n)); }

    // Uniform in [lo, hi], both ends included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

    bool chance(double p) { return unit() < p; }

    template <typename T, std::size_t N>
    const T &pick(const T (&items)[N])
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

private:
    quint64 m_state;
};

} // namespace demo
