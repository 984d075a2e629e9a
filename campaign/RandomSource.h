#pragma once

#include <array>
#include <cstdint>

// Every random decision of the game goes through one of these, reseeded just
// before the decision. The mapping from a uniform value to a whole number is
// done by hand, so the ranges are exactly those of the rules on any platform.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void Reseed() = 0;

    // A whole number from 1 to n: the whole part of (u * n + 1).
    virtual int OneTo(int n) { return static_cast<int>(Uniform() * n + 1); }
    // A whole number from 0 to n - 1: the whole part of (u * n).
    virtual int ZeroBelow(int n) { return static_cast<int>(Uniform() * n); }

protected:
    // Uniform in [0, 1).
    virtual double Uniform() = 0;
};

// The usual decision: a reseed, then a draw of 1..n.
inline int ReseedAndDraw(RandomSource& random, int n)
{
    random.Reseed();
    return random.OneTo(n);
}

// xoshiro256**: fast, and cheap to reseed. The game reseeds before almost
// every draw (a few hundred times in one election count), so seeding must cost
// nanoseconds, not the microseconds a Mersenne Twister's seed_seq takes.
class Xoshiro256 {
public:
    explicit Xoshiro256(std::uint64_t seed = 0x51u) { Seed(seed); }
    // The state is spread from the seed by SplitMix64, so nearby seeds give
    // unrelated streams.
    void Seed(std::uint64_t seed);
    std::uint64_t operator()();

private:
    std::array<std::uint64_t, 4> m_s{};
};

// The production source: xoshiro256** reseeded from the clock. Reseeds
// that fall within one clock tick still get distinct seeds, so two decisions
// made in quick succession never repeat each other.
class ClockRandomSource : public RandomSource {
public:
    void Reseed() override;

protected:
    double Uniform() override;

private:
    Xoshiro256 m_engine;
    std::uint64_t m_lastTick = 0;
    std::uint64_t m_reseedsInTick = 0;
};

// A source seeded once with a fixed value and never from the clock: for
// statistical tests and the headless soak, which must be repeatable.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : m_engine(seed) {}
    void Reseed() override { ++m_reseeds; }
    int Reseeds() const { return m_reseeds; }

protected:
    double Uniform() override;

private:
    Xoshiro256 m_engine;
    int m_reseeds = 0;
};

// Uniform in [0, 1) from 53 random bits.
double UniformFromBits(std::uint64_t bits);
