#pragma once

#include "campaign/RandomSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <utility>
#include <vector>

// A seeded source whose event rolls can be steered: at a chosen roll (the
// n-th draw of 1..60, the roll's first draw) it gives scripted draws, in
// order, each checked for its range, and then the seed's again. A whole game
// so meets the events it needs at known moments and is otherwise left to
// the seed.
class SteeredRandomSource : public SeededRandomSource {
public:
    using SeededRandomSource::SeededRandomSource;

    static constexpr int EventRollDraw = 60;

    // At roll number `roll` (1 for the first), these draws of 1..n: {n, value}.
    void SteerEventRoll(int roll, std::vector<std::pair<int, int>> draws)
    {
        m_steered[roll] = std::deque<std::pair<int, int>>(draws.begin(), draws.end());
    }

    int OneTo(int n) override
    {
        if (n == EventRollDraw && m_playing.empty()) {
            const auto steered = m_steered.find(++m_rolls);
            if (steered != m_steered.end()) {
                m_playing = steered->second;
                m_steered.erase(steered);
            }
        }
        if (m_playing.empty())
            return SeededRandomSource::OneTo(n);
        const auto [range, value] = m_playing.front();
        m_playing.pop_front();
        EXPECT_EQ(n, range) << "a steered draw of another range at roll " << m_rolls;
        return value;
    }

    // Whether every steered draw has been given.
    bool SteeringDone() const { return m_steered.empty() && m_playing.empty(); }

private:
    int m_rolls = 0;
    std::map<int, std::deque<std::pair<int, int>>> m_steered;
    std::deque<std::pair<int, int>> m_playing;
};
