#pragma once

#include "campaign/RandomSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <utility>
#include <vector>

// A seeded source whose draws can be steered by what they decide rather than
// by when they come: the next event roll (the roll's draw of 1..60 and the
// draws after it, in order, each checked for its range), or the next draw of
// a given range. Event rolls can be kept quiet, bringing nothing unless
// steered. Steered and quiet draws take nothing from the seed, so a game that
// makes more or fewer rolls still gets the same seeded draws everywhere else.
class SteeredRandomSource : public SeededRandomSource {
public:
    using SeededRandomSource::SeededRandomSource;

    static constexpr int EventRollDraw = 60;
    // A first draw of the roll that brings no event.
    static constexpr int NoEvent = 1;

    // The next event roll gives these draws of 1..n: {n, value}, the roll's
    // own draw of 1..60 first.
    void SteerNextEventRoll(std::vector<std::pair<int, int>> draws)
    {
        ASSERT_FALSE(draws.empty());
        ASSERT_EQ(draws.front().first, EventRollDraw);
        m_nextRolls.emplace_back(draws.begin(), draws.end());
    }

    // The next draw of 1..n gives value.
    void SteerNextDraw(int n, int value) { m_nextDraws[n].push_back(value); }

    // Whether unsteered event rolls bring nothing, rather than what the seed
    // gives.
    bool QuietEventRolls = false;

    int OneTo(int n) override
    {
        if (n == EventRollDraw && m_playing.empty()) {
            ++Rolls;
            if (!m_nextRolls.empty()) {
                m_playing = std::move(m_nextRolls.front());
                m_nextRolls.pop_front();
            } else if (QuietEventRolls) {
                return NoEvent;
            }
        }
        if (!m_playing.empty()) {
            const auto [range, value] = m_playing.front();
            m_playing.pop_front();
            EXPECT_EQ(n, range) << "a steered draw of another range at roll " << Rolls;
            return value;
        }
        const auto next = m_nextDraws.find(n);
        if (next != m_nextDraws.end() && !next->second.empty()) {
            const int value = next->second.front();
            next->second.pop_front();
            return value;
        }
        return SeededRandomSource::OneTo(n);
    }

    // Whether every steered draw has been given.
    bool SteeringDone() const
    {
        if (!m_nextRolls.empty() || !m_playing.empty())
            return false;
        for (const auto& [range, values] : m_nextDraws)
            if (!values.empty())
                return false;
        return true;
    }

    // The event rolls made so far.
    int Rolls = 0;

private:
    std::deque<std::deque<std::pair<int, int>>> m_nextRolls;
    std::map<int, std::deque<int>> m_nextDraws;
    std::deque<std::pair<int, int>> m_playing;
};
