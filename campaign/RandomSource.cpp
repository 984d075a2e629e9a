/*
 * Implements the generator behind both random sources: SplitMix64 spreads a seed over four state
 * words, xoshiro256** steps them, and the top 53 bits of each output become a uniform double.
 */
#include "campaign/RandomSource.h"

#include <chrono>

namespace {
std::uint64_t SplitMix64(std::uint64_t& x)
{
    // x is advanced through the reference, so each of the four calls in Seed yields a different
    // word.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Xoshiro256::Seed(std::uint64_t seed)
{
    for (std::uint64_t& word : m_s)
        word = SplitMix64(seed);
}

std::uint64_t Xoshiro256::operator()()
{
    const std::uint64_t result = Rotl(m_s[1] * 5, 7) * 9;
    const std::uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = Rotl(m_s[3], 45);
    return result;
}

double UniformFromBits(std::uint64_t bits)
{
    // Example: all 53 bits set give (2^53 - 1) / 2^53, just below 1, and all bits clear give 0.
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

void ClockRandomSource::Reseed()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto tick = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // The count restarts at 0 whenever the tick changes.
    m_reseedsInTick = tick == m_lastTick ? m_reseedsInTick + 1 : 0;
    m_lastTick = tick;
    // The count of reseeds within the tick goes into the seed, so a second
    // reseed in the same tick starts a different stream.
    m_engine.Seed(tick ^ Rotl(m_reseedsInTick * 0xD1B54A32D192ED03ULL, 32));
}

double ClockRandomSource::Uniform()
{
    return UniformFromBits(m_engine());
}

double SeededRandomSource::Uniform()
{
    return UniformFromBits(m_engine());
}
