#pragma once

#include <QString>
#include <array>
#include <cstdint>

class GameState;

// The slander article against CurrentCandidate: a topic drawn when the page
// opens, its damage done when the page closes, however it closes.

struct SlanderTopic {
    QString Headline;
    int FontSize; // points
    std::uint8_t DefectionOdds;
    std::uint8_t UnpopularityIncrease;
};

// By topic number 1..7, first at index 0.
inline const std::array<SlanderTopic, 7> SlanderTopics{{
    {QStringLiteral("Candidate Was A Suspect In Criminal Case!"), 48, 10, 50},
    {QStringLiteral("Candidate Was Caught In Income Tax Evasion!"), 46, 8, 70},
    {QStringLiteral("Candidate Was A Draft-Dodger!"), 52, 5, 80},
    {QStringLiteral("Candidate Was Affiliated With Illegal Drugs!"), 48, 3, 100},
    {QStringLiteral("Candidate Is A Liberal Speaking As A Conservative"), 44, 15, 30},
    {QStringLiteral("Candidate Is A Conservative Speaking As A Liberal"), 40, 15, 30},
    {QStringLiteral("Candidate Was Caught Intoxicated On The Job!"), 44, 10, 50},
}};

inline const QString SlanderNewspaperName = QStringLiteral("The Washington Political Times Newspaper");

// The same article under every headline.
inline const QString SlanderArticleText = QStringLiteral(
    "Once again scandal raised its ugly head in the political race.  Sources say that the candidate was shocked "
    "when confronted by the issue denying any truth to it.  The candidate's opponent said that it was not "
    "surprising to hear at all and that it was just another unpleasant revelatation to an already controversial "
    "candidate.  Some experts say that this news was pretty much expected due to the already questionable "
    "campaign promises the candidate has made.  Other political sources believe that this recent episode just "
    "continues to show how unfit this candidate is for the presidency.  Next week further investigations will be "
    "made into this");

// The page opens: an event is being played out, and the topic is drawn
// (1..7, after a reseed).
const SlanderTopic& SlanderArticleLoad(GameState& game);

// The page closes: the candidate's unpopularity rises by the topic's amount,
// then every state of his party draws 1..odds (1 defects to the opponent, 2
// turns undecided) and every undecided state 1..2 x odds (1 defects); the
// event is over.
void SlanderArticleUnload(GameState& game, std::uint8_t defectionOdds, std::uint8_t unpopularityIncrease);
