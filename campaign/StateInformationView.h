#pragma once

#include <QString>
#include <array>
#include <cstdint>

class StateTable;

// What the state information panel of the travel and research windows shows
// for one state, in the order the panel writes it.
struct StateInformationView {
    QString DemocraticCampaignsInState;
    QString RepublicanCampaignsInState;
    // As the state table holds them: fixed-width, padded with blanks.
    QString StateName;
    QString StateNickname;
    QString StateFlower;
    QString ElectoralValue;
    QString CurrentlySupporting;
    // From the highest concern down; empty for a concern of level 0.
    std::array<QString, 5> Concerns;
    QString PoliticalTendency;
};

// A party letter as the word the screens show: "Democrat" for "D",
// "Republican" for "R", `otherwise` for anything else.
QString PartyName(const QString& code, const QString& otherwise);

// The five issues' names ranked by the state's concern levels (given in the
// order Unemployment, Taxes, National Debt, Drug War, Education). Every pair
// is compared both ways and exchanged when the first is strictly greater,
// which leaves the levels from the highest down and decides the order of
// equal levels. Issues of level 0 give empty texts, so they gather last.
std::array<QString, 5> RankConcerns(const std::array<std::uint8_t, 5>& levels);

// The panel for state `state` (0..50).
StateInformationView ComputeStateInformationView(const StateTable& states, int state);
