#include "campaign/RandomSource.h"

#include <chrono>

double UniformFromBits(std::uint64_t bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

void ClockRandomSource::Reseed()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto tick = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    m_reseedsInTick = tick == m_lastTick ? m_reseedsInTick + 1 : 0;
    m_lastTick = tick;
    // The count of reseeds within the tick goes into the seed sequence, so a
    // second reseed in the same tick starts a different stream.
    std::seed_seq seq{static_cast<std::uint32_t>(tick), static_cast<std::uint32_t>(tick >> 32),
                      static_cast<std::uint32_t>(m_reseedsInTick),
                      static_cast<std::uint32_t>(m_reseedsInTick >> 32)};
    m_engine.seed(seq);
}

double ClockRandomSource::Uniform() { return UniformFromBits(m_engine()); }

double SeededRandomSource::Uniform() { return UniformFromBits(m_engine()); }
