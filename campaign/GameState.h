#pragma once

#include "campaign/modCampaignSubRoutines.h"
#include "model/clsCandidate.h"
#include "model/modStateSubRoutines.h"

#include <cstdint>

class RandomSource;
class UiPort;

// The variables the whole game shares, kept together and passed by reference.
// Everything starts zeroed; a new object is a new run.
class GameState {
public:
    GameState(RandomSource& random, UiPort& ui) : m_random(&random), m_ui(&ui) {}
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    RandomSource& Random() const { return *m_random; }
    UiPort& Ui() const { return *m_ui; }
    // The screens plug themselves in once they exist.
    void SetUi(UiPort& ui) { m_ui = &ui; }

    // The two candidates of every campaign: the same two objects for the run.
    clsCandidate DemocraticCandidate;
    clsCandidate RepublicanCandidate;
    // The one whose turn it is; null until the campaign screen first becomes
    // active or a load completes.
    clsCandidate* CurrentCandidate = nullptr;

    StateTable States;
    CampaignClock Clock;

    // Campaign flags; the re-entry guards keep nested turn-driver runs from
    // repeating the outer one.
    bool RandomEventShowing = false;
    bool AlternatingCandidates = false;
    bool ElectionUnderway = false;
    bool GoingToHospital = false;
    bool MustFundRaiseInProgress = false;
    // A day action has begun and not yet spent its day. A modal screen it
    // shows meanwhile (the debate winner's notice) reactivates the campaign
    // screen; the turn driver makes no event roll then, so that no event day
    // comes before the action's own and no week ends under it.
    bool DayActionUnderway = false;

    // Front-end flags and slot numbers.
    bool QuitRequested = false;
    bool CampaignInProgress = false;
    bool CampaignLoaded = false;
    std::uint8_t LastLoadedSlot = 0;
    std::uint8_t LastSavedSlot = 0;

    // The candidate of a turn: 0 the Democrat, anything else the Republican.
    clsCandidate& CandidateOfTurn(std::uint8_t turn) { return turn == 0 ? DemocraticCandidate : RepublicanCandidate; }
    const clsCandidate& CandidateOfTurn(std::uint8_t turn) const
    {
        return turn == 0 ? DemocraticCandidate : RepublicanCandidate;
    }

private:
    RandomSource* m_random;
    UiPort* m_ui;
};
