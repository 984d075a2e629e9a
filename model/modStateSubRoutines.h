#pragma once

#include "model/StateInformation.h"

#include <array>

// The table of the 51 states, reached only through these accessors. An index
// outside 0..50 reads as zero or blanks and writes nothing.
class StateTable {
public:
    StateTable();

    // Writes the fixed data of all 51 states and resets support and counts.
    void InitializeStateInformation();

    std::int16_t GetDemocraticCampaignsInState(int index) const;
    std::uint8_t GetStateDrugWarConcern(int index) const;
    std::uint8_t GetStateEducationConcern(int index) const;
    std::uint8_t GetStateElectoralVotes(int index) const;
    QString GetStateFlower(int index) const;
    QString GetStateName(int index) const;
    std::uint8_t GetStateNationalDebtConcern(int index) const;
    QString GetStateNickname(int index) const;
    // A reference into the table, valid while the table lives: the redraw
    // reads all 51 at every day.
    const QString& GetStateCurrentlySupporting(int index) const;
    QString GetStatePoliticalTendency(int index) const;
    std::int32_t GetStatePopularVotes(int index) const;
    std::int16_t GetRepublicanCampaignsInState(int index) const;
    std::uint8_t GetStateTaxesConcern(int index) const;
    std::uint8_t GetStateUnemploymentConcern(int index) const;
    void IncrementDemocraticCampaignsInState(int index);
    void IncrementRepublicanCampaignsInState(int index);
    // Keeps the first character of Party; an empty Party leaves a blank.
    void SetStateCurrentlySupporting(int index, const QString& Party);
    void SetDemocraticCampaignsInState(int index, std::int16_t count);
    void SetRepublicanCampaignsInState(int index, std::int16_t count);

    // The concern of a state with an issue by its number 1..5; 0 otherwise.
    std::uint8_t GetStateIssueConcern(int index, int issueNumber) const;

    // The capital has no accessor in the game; tests read it here.
    QString CapitalForTesting(int index) const;

private:
    static bool Valid(int index) { return index >= 0 && index < StateCount; }
    const StateInformation* At(int index) const { return Valid(index) ? &m_States[index] : nullptr; }
    StateInformation* At(int index) { return Valid(index) ? &m_States[index] : nullptr; }

    std::array<StateInformation, StateCount> m_States;
};
