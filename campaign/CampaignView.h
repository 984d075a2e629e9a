#pragma once

#include "model/StateInformation.h"

#include <QColor>
#include <QString>
#include <array>
#include <optional>

class GameState;

// Everything the campaign screen shows, worked out from the model in the
// order of its redraw, so the screen only paints. The status, the location,
// the issues and the buttons are those of the candidate whose turn it is
// (by CandidateTurn, not CurrentCandidate).
struct CampaignView {
    // One group's line of the support comparison.
    struct SupportBar {
        int States = 0;
        QString Graph;      // one "=" per state
        QString Percentage; // whole part of the share of the 51 states, "33%"
    };
    // The journal line of the day just spent: lblDayOfWeekAction(Index).
    struct JournalLine {
        int Index = 0;
        QString Text;
    };
    // Enabled by what the candidate can pay.
    struct ActionButtons {
        bool Campaign = false;
        bool Travel = false;
        bool FundRaise = false;
        bool Rest = false;
        bool Debate = false;
        bool PublicService = false;
        bool Research = false;
        bool GameOptions = false;
    };

    // By state index: the map fill and the colour of the state's name.
    std::array<QRgb, StateCount> StateFillColor{};
    std::array<QRgb, StateCount> StateTitleColor{};

    QString DemocraticElectoralVotes;
    QString RepublicanElectoralVotes;
    QString DemocraticPopularVotes;
    QString RepublicanPopularVotes;

    QString Unpopularity;
    QString Treasury;
    QString HealthValue;
    QString HealthDescription;

    SupportBar Democratic;
    SupportBar Republican;
    SupportBar Undecided;

    // The one lblCandidatesLocation that shows ">"; the others are empty.
    int CandidatesLocation = 0;

    QString Unemployment;
    QString Taxes;
    QString NationalDebt;
    QString DrugWar;
    QString Education;

    // None on day 1: the other lines keep what they hold.
    std::optional<JournalLine> Journal;

    QString DayOfWeek;
    QString WeekNumber; // "*" past the campaign's length
    QString TotalWeeks;
    QString Caption;

    ActionButtons Buttons;
};

// The words for a health: "Optimal" at 500 down to "Critical".
QString HealthDescription(int health);

// The action buttons alone, as the redraw enables them for the candidate
// whose turn it is: what a player may do next, without the rest of the view.
CampaignView::ActionButtons ComputeActionButtons(const GameState& game);

// The campaign screen's redraw without its painting and without the turn
// driver. Like the redraw, it stores the running poll totals in both
// candidates' ElectoralVotes and PopularVotes.
CampaignView ComputeCampaignView(GameState& game);
