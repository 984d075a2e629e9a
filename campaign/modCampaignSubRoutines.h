#pragma once

#include <QString>
#include <cstdint>

class GameState;

inline constexpr std::uint8_t WeekUsedUp = 8;
inline constexpr int LastDayActionWidth = 11;
inline constexpr int DayOfWeekNameWidth = 13;

// The campaign clock: whose turn, which day of that candidate's week, which
// week of how many, and the journal text of the last day spent. It never runs
// by itself; the day actions and the turn driver move it.
class CampaignClock {
public:
    CampaignClock();

    std::uint8_t GetCandidateTurn() const { return CandidateTurn; }
    std::uint8_t GetDayOfWeek() const { return DayOfWeek; }
    // The day's name padded to 13; 13 NULs for a day outside 1..8.
    QString GetDayOfWeekName() const;
    QString GetLastDayAction() const { return LastDayAction; }
    std::uint8_t GetWeekNumber() const { return WeekNumber; }
    std::uint8_t GetTotalWeeks() const { return TotalWeeks; }
    void IncrementDayOfWeek() { ++DayOfWeek; }
    void IncrementWeekNumber() { ++WeekNumber; }
    void ResetDayOfWeek() { DayOfWeek = 1; }
    // Cut to 11 characters or padded with blanks to 11.
    void SetLastDayAction(const QString& text);
    void SetCandidateTurn(std::uint8_t turn) { CandidateTurn = turn; }
    void SetDayOfWeek(std::uint8_t day) { DayOfWeek = day; }
    void SetTotalWeeks(std::uint8_t weeks) { TotalWeeks = weeks; }
    void SetWeekNumber(std::uint8_t week) { WeekNumber = week; }

private:
    friend void InitializeCampaignClock(GameState& game);
    friend void ToggleCandidateTurn(GameState& game);

    std::uint8_t TotalWeeks = 0;
    std::uint8_t CandidateTurn = 0;
    std::uint8_t DayOfWeek = 0;
    std::uint8_t WeekNumber = 0;
    QString LastDayAction;
};

// Day 1, week 1, the Republican to move; both slot numbers cleared. The
// campaign's length and the last day's text stay as they are.
void InitializeCampaignClock(GameState& game);

// Passes the turn (anything but 0 becomes 0) and empties the weekly journal of
// the campaign screen, so the new candidate's week starts blank.
void ToggleCandidateTurn(GameState& game);
