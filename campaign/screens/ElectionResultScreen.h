#pragma once

#include "campaign/screens/ElectionRecords.h"
#include "toolkit/Screen.h"

class GameState;
class PictureBox;
class QFrame;
class QLabel;
class QPushButton;
enum class ElectionResult;

// What the three result screens share: the picture, a headline with one line
// under it, the table of both candidates' election totals and the OK button.
// Closing one, by the button or by the window's close, shows the charts on the
// campaign length just played; a win that another copy of the game writing
// kept out of its chart is entered again first, as often as the players ask.
class ElectionResultScreen : public Screen {
    Q_OBJECT

public:
    PictureBox* const picDemocratElect;
    QLabel* const lblCandidatePartyTitle;
    QLabel* const lblElectoralVotesTitle;
    QLabel* const lblPopularVotesTitle;
    QLabel* const lblStatesCarried;
    QLabel* const lblDemocrat;
    QLabel* const lblRepublican;
    QLabel* const lblDemocraticElectoralVotes;
    QLabel* const lblDemocraticPopularVotes;
    QLabel* const lblDemocraticStatesCarried;
    QLabel* const lblRepublicanElectoralVotes;
    QLabel* const lblRepublicanPopularVotes;
    QLabel* const lblRepublicanStatesCarried;
    QFrame* const linDivision;
    QPushButton* const cmdOk;

protected:
    // The headline and the line under it, with their names on the screen.
    struct Texts {
        const char* Picture;
        QString Caption;
        const char* HeadlineName;
        QString Headline;
        const char* LineName;
        QString Line;
    };
    ElectionResultScreen(Toolkit& tools, GameState& game, ElectionRecords records, const Texts& texts);

    QLabel* Headline() const { return m_headline; }
    QLabel* Line() const { return m_line; }

    // Both candidates' stored totals into the table.
    void FillResultTable();
    // A winner screen's load: his name over the table, the table, and his
    // entry into the chart of the campaign's length.
    void AnnounceWinner(ElectionResult winner);

    void Form_Unload(bool& Cancel) override;

    GameState& Game() const { return m_game; }

private:
    void LayOut();

    QLabel* const m_headline;
    QLabel* const m_line;
    GameState& m_game;
    const ElectionRecords m_records;
    ElectionResult m_winner{};
    // How entering the winner into his chart went.
    ElectionRecords::Entry m_record;
};
