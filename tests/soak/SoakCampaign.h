#pragma once

#include "campaign/CampaignConstants.h"
#include "campaign/CampaignScreenEvents.h"
#include "campaign/CampaignView.h"
#include "campaign/DayActions.h"
#include "campaign/Debate.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/Travel.h"
#include "model/FixedText.h"
#include "model/ProfessionPresets.h"
#include "tests/support/CampaignScreenEmulation.h"
#include "tests/support/EventScreenEmulation.h"

#include <gtest/gtest.h>

#include <QHash>
#include <functional>
#include <vector>

// One whole campaign of random legal actions on the emulated campaign screen,
// with the rules' invariants checked at every call the rules make to the
// screens and after every action. The soak plays many; the benchmark of a
// headless campaign plays one, with the checks and without them: the same
// seed plays the same road either way, since the checks draw no numbers.

namespace soak {

struct Action {
    const char* name;
    std::function<void(GameState&)> run;
    QString text; // empty: spends no day
};

enum class Checks { On, Off };

class SoakCampaign {
public:
    SoakCampaign(int totalWeeks, std::uint64_t seed, Checks checks = Checks::On)
        : Random(seed), Choices(seed ^ 0x5eed), N(totalWeeks), m_checked(checks == Checks::On)
    {
        EmulateCampaignScreen(Ui, Game);
        if (!m_checked) {
            PlayEventScreens(Ui, Game, Choices);
            return;
        }
        PlayEventScreens(Ui, Game, Choices, [this](const QString& call) { CheckEvent(call); });
        const auto redraw = Ui.Redraw;
        Ui.Redraw = [this, redraw] {
            ++m_redrawDepth;
            redraw();
            --m_redrawDepth;
        };
        const auto activate = Ui.Activate;
        Ui.Activate = [this, activate] {
            ++m_modalDepth;
            activate();
            --m_modalDepth;
        };
        Ui.OnCall = [this](const QString& call) { Observe(call); };
    }

    // START CAMPAIGN, then the campaign screen's first showing.
    void Start()
    {
        SetUpCandidate(Game.DemocraticCandidate, "Jones");
        SetUpCandidate(Game.RepublicanCandidate, "Smith");
        Game.Clock.SetTotalWeeks(static_cast<std::uint8_t>(N));
        InitializeCampaignClock(Game);
        Game.States.InitializeStateInformation();
        Ui.ClearWeeklyJournal();
        CampaignScreenLoad(Game);
        CampaignScreenActivate(Game);
    }

    // Random legal steps until election night has closed the campaign screen.
    void Play()
    {
        const int limit = 4 * 14 * N + 100;
        int steps = 0;
        while (!Ui.CampaignScreenClosed && !::testing::Test::HasFailure()) {
            ASSERT_LT(++steps, limit) << "the campaign does not end";
            Step();
        }
        if (::testing::Test::HasFailure() || !m_checked)
            return;
        EXPECT_EQ(m_electionNights, 1);
        EXPECT_EQ(Game.Clock.GetWeekNumber(), N);
        EXPECT_EQ(Game.Clock.GetCandidateTurn(), 0);
        EXPECT_EQ(Game.Clock.GetDayOfWeek(), WeekUsedUp);
        EXPECT_EQ(m_daysSpent, 14 * N) << "every day of every week spent once";
    }

private:
    void SetUpCandidate(clsCandidate& c, const QString& name)
    {
        const ProfessionPreset& preset = ProfessionPresets[static_cast<std::size_t>(Choices.ZeroBelow(7))];
        c.InitializeCandidateValues(name, preset.title, 0, 0, 0, 0, 0, 0, clsCandidate::MaximumHealth, 0, 0, 0, 0,
                                    clsCandidate::MaximumTreasury, WashingtonDC, 0, 0, 0);
        c.ChangeProfession();
        c.SetUnemployment(static_cast<std::uint8_t>(Choices.ZeroBelow(11)));
        c.SetTaxes(static_cast<std::uint8_t>(Choices.ZeroBelow(11)));
        c.SetNationalDebt(static_cast<std::uint8_t>(Choices.ZeroBelow(11)));
        c.SetDrugWar(static_cast<std::uint8_t>(Choices.ZeroBelow(11)));
        c.SetEducation(static_cast<std::uint8_t>(Choices.ZeroBelow(11)));
        c.CalculateUnpopularityFromCandidateStatus();
    }

    // One player's step: a day action the screen enables, or now and then a
    // dialog opened and closed, which spends no day of its own.
    void Step()
    {
        const int day = Game.Clock.GetDayOfWeek();
        ASSERT_TRUE(day >= 1 && day <= 7) << "a player acts on day " << day;
        ASSERT_EQ(Game.CurrentCandidate, &Game.CandidateOfTurn(Game.Clock.GetCandidateTurn()));
        // Every redraw rolled, the one after a forced day included, so no
        // player is handed a day with the money that forces fund raising.
        ASSERT_GT(Game.CurrentCandidate->Treasury(), LowTreasuryLimit) << "a day without its roll";

        const Action action = Choose();
        if (!m_checked) {
            Act(action);
            return;
        }
        const int slot = Slot();
        clsCandidate* const mover = Game.CurrentCandidate;
        m_topRedraws.clear();

        if (action.text == DayActionTexts::Travel) {
            Travel();
            return;
        }
        if (action.text.isEmpty()) {
            if (action.run) {
                // A debate across states is refused in a message box.
                action.run(Game);
                EXPECT_EQ(Position(), m_daysSpent) << action.name;
                return;
            }
            ReactivateAfterModalScreen();
            return;
        }
        action.run(Game);
        ++m_daysSpent;
        ASSERT_FALSE(Game.RandomEventShowing) << "an event left under way after " << action.name;

        // The action's own redraw, made by its day-ending sequence outside any
        // modal screen, finds its own day spent and nothing else.
        ASSERT_EQ(m_topRedraws.size(), 1u) << action.name;
        const TopRedraw& own = m_topRedraws.front();
        EXPECT_EQ(own.slot, slot) << action.name;
        EXPECT_EQ(own.day, day + 1) << action.name;
        EXPECT_EQ(own.current, mover) << action.name;
        EXPECT_EQ(own.text, FixedWidth(action.text, LastDayActionWidth)) << action.name;
        if (!Ui.CampaignScreenClosed) {
            EXPECT_EQ(Position(), m_daysSpent) << "days spent and the clock disagree after " << action.name;
        }
    }

    // The step's action alone, as the benchmark without the checks plays it.
    void Act(const Action& action)
    {
        if (action.text == DayActionTexts::Travel)
            Travel();
        else if (action.run)
            action.run(Game);
        else
            ReactivateAfterModalScreen();
    }

    Action Choose()
    {
        if (Choices.OneTo(20) == 1)
            return {"dialog", nullptr, QString()};
        const CampaignView::ActionButtons b = ComputeActionButtons(Game);
        std::vector<Action> legal{{"Rest", RestAction, DayActionTexts::Rest}};
        if (b.Campaign)
            legal.push_back({"Campaign", CampaignAction, DayActionTexts::Speech});
        if (b.FundRaise)
            legal.push_back({"Fund Raise", FundRaiseAction, DayActionTexts::FundRaise});
        if (b.PublicService)
            legal.push_back({"Public Service", PublicServiceAction, DayActionTexts::PublicService});
        if (b.Travel)
            legal.push_back({"Travel", nullptr, DayActionTexts::Travel});
        const bool together = Game.DemocraticCandidate.ResidingState() == Game.RepublicanCandidate.ResidingState();
        if (b.Debate && together)
            legal.push_back({"Debate", DebateAction, DayActionTexts::Debate});
        else if (b.Debate)
            legal.push_back({"Refused debate", DebateAction, QString()});
        return legal[static_cast<std::size_t>(Choices.ZeroBelow(static_cast<int>(legal.size())))];
    }

    // The dialog's closing is what reactivates the campaign screen.
    void ReactivateAfterModalScreen()
    {
        ++m_modalDepth;
        CampaignScreenActivate(Game);
        --m_modalDepth;
    }

    // The travel screen, as the Travel button shows it: a destination the
    // treasury can pay, now and then a change of mind; then, either way, the
    // campaign screen's activation and the button's own redraw.
    void Travel()
    {
        clsCandidate& mover = *Game.CurrentCandidate;
        const auto from = mover.ResidingState();
        std::vector<std::uint8_t> affordable;
        for (int to = 0; to < StateCount; ++to) {
            const auto state = static_cast<std::uint8_t>(to);
            if (state != from && TravelFare(from, state) <= mover.Treasury())
                affordable.push_back(state);
        }
        if (!affordable.empty() && Choices.OneTo(10) > 1) {
            const std::uint8_t to = affordable[static_cast<std::size_t>(Choices.ZeroBelow(int(affordable.size())))];
            const std::int32_t fare = TravelFare(from, to);
            const std::int32_t treasury = mover.Treasury();
            const int position = Position();

            MakeTrip(Game, to, fare);
            ++m_daysSpent;
            ++Trips;

            if (m_checked) {
                EXPECT_EQ(Position(), position + 1) << "a trip spends one day";
                EXPECT_EQ(mover.ResidingState(), to);
                EXPECT_EQ(mover.Treasury(), treasury - fare);
                EXPECT_EQ(Game.Clock.GetLastDayAction(), FixedWidth(DayActionTexts::Travel, LastDayActionWidth));
            }
        }
        ReactivateAfterModalScreen();
        // The real port passes over a campaign screen that election night has
        // closed meanwhile.
        if (!Ui.CampaignScreenClosed)
            Ui.UpdateCampaignScreen();
        if (m_checked && !Ui.CampaignScreenClosed) {
            EXPECT_EQ(Position(), m_daysSpent) << "days spent and the clock disagree after a trip";
        }
    }

    // The turns in order: R1, D1, R2, D2, ...
    int Slot() const { return (Game.Clock.GetWeekNumber() - 1) * 2 + (Game.Clock.GetCandidateTurn() == 1 ? 0 : 1); }
    // Days spent since the campaign began, by the clock.
    int Position() const { return Slot() * 7 + Game.Clock.GetDayOfWeek() - 1; }

    void Observe(const QString& call)
    {
        const CampaignClock& clock = Game.Clock;
        const int day = clock.GetDayOfWeek();
        ASSERT_TRUE(day >= 1 && day <= 8) << "day " << day << " at " << call.toStdString();
        ASSERT_TRUE(clock.GetWeekNumber() >= 1 && clock.GetWeekNumber() <= N) << "week at " << call.toStdString();
        ASSERT_LE(clock.GetCandidateTurn(), 1);
        const int slot = Slot();
        // The journal is cleared between the turn passing and the week
        // counting on, where the clock names neither turn.
        if (call != QLatin1String("ClearWeeklyJournal")) {
            ASSERT_TRUE(slot == m_lastSlot || slot == m_lastSlot + 1)
                << "turn order broken: slot " << m_lastSlot << " then " << slot << " at " << call.toStdString();
            m_lastSlot = slot;
        }
        for (const clsCandidate* c : {&Game.DemocraticCandidate, &Game.RepublicanCandidate}) {
            ASSERT_LT(c->ResidingState(), StateCount);
            ASSERT_TRUE(c->Treasury() >= 0 && c->Treasury() <= clsCandidate::MaximumTreasury);
            ASSERT_TRUE(c->Health() >= 0 && c->Health() <= clsCandidate::MaximumHealth);
            ASSERT_LE(c->Unpopularity(), clsCandidate::MaximumUnpopularity);
        }

        const bool redraw = call == QLatin1String("UpdateCampaignScreen");
        ASSERT_FALSE(redraw && Ui.CampaignScreenClosed) << "a redraw of the closed campaign screen";
        if (redraw || call.startsWith(QLatin1String("ShowHospital")) || call.startsWith(QLatin1String("ShowMust"))) {
            ASSERT_EQ(Game.CurrentCandidate, &Game.CandidateOfTurn(clock.GetCandidateTurn())) << call.toStdString();
        }
        if (redraw && m_redrawDepth == 0 && m_modalDepth == 0)
            m_topRedraws.push_back({slot, day, Game.CurrentCandidate, clock.GetLastDayAction()});
        if (call == QLatin1String("ShowHospitalStay") || call == QLatin1String("ShowMustFundRaise"))
            ++m_daysSpent;
        for (int i = 0; i < StateCount; ++i) {
            const QString& support = Game.States.GetStateCurrentlySupporting(i);
            ASSERT_TRUE(support == PartyDemocratic || support == PartyRepublican || support == PartyUndecided)
                << "state " << i << " at " << call.toStdString();
        }
        if (EventScreens.contains(call)) {
            m_beforeEvent[call] = EventSnapshot(Game);
            m_beforeEvent[call].busts = m_busts;
        }
        ++Seen[call.section(QLatin1Char(' '), 0, 0)];
        if (call == QLatin1String("ShowElectionNight"))
            ++m_electionNights;
    }

    // What an event screen may not do, checked once its rules have run.
    void CheckEvent(const QString& call)
    {
        const EventSnapshot& before = m_beforeEvent[call];
        const EventSnapshot after(Game);
        const std::string name = call.toStdString();
        const bool democrat = Game.Clock.GetCandidateTurn() == 0;
        const QString opponent = democrat ? PartyRepublican : PartyDemocratic;
        const int own = democrat ? 0 : 1;
        if (call != QLatin1String("ShowBusted")) {
            ASSERT_FALSE(Game.RandomEventShowing) << name << " left the event under way";
        }
        if (call == QLatin1String("ShowSlanderArticle") || call == QLatin1String("ShowBusted")) {
            for (int i = 0; i < StateCount; ++i)
                if (before.support[static_cast<std::size_t>(i)] == opponent) {
                    ASSERT_EQ(after.support[static_cast<std::size_t>(i)], opponent) << name << " moved state " << i;
                }
            ASSERT_GE(after.unpopularity[own], before.unpopularity[own]) << name;
        }
        if (call == QLatin1String("ShowBusted")) {
            ASSERT_EQ(after.unpopularity[own], clsCandidate::MaximumUnpopularity);
            ++m_busts;
        }
        if (call == QLatin1String("ShowDiscreteOpportunity") && m_busts == before.busts) {
            ASSERT_LE(after.unpopularity[own], before.unpopularity[own]) << "an offer raised unpopularity";
        }
        if (call == QLatin1String("ShowNationalDebateOpportunity")) {
            for (int c = 0; c < 2; ++c) {
                ASSERT_EQ(after.treasury[c], before.treasury[c] - NationalDebateCost) << name;
                ASSERT_EQ(after.health[c], before.health[c] - NationalDebateHealthCost) << name;
            }
        }
    }

    struct EventSnapshot {
        EventSnapshot() = default;
        explicit EventSnapshot(const GameState& game)
            : treasury{game.DemocraticCandidate.Treasury(), game.RepublicanCandidate.Treasury()},
              health{game.DemocraticCandidate.Health(), game.RepublicanCandidate.Health()},
              unpopularity{game.DemocraticCandidate.Unpopularity(), game.RepublicanCandidate.Unpopularity()}
        {
            for (int i = 0; i < StateCount; ++i)
                support.push_back(game.States.GetStateCurrentlySupporting(i));
        }
        std::int32_t treasury[2] = {};
        int health[2] = {};
        int unpopularity[2] = {};
        std::vector<QString> support;
        int busts = 0;
    };

    inline static const QStringList EventScreens{
        QStringLiteral("ShowSlanderArticle"), QStringLiteral("ShowDiscreteOpportunity"), QStringLiteral("ShowBusted"),
        QStringLiteral("ShowNationalDebateOpportunity")};

public:
    // How often each call to the screens came, by its name.
    QHash<QString, int> Seen;
    int Trips = 0;

private:
    struct TopRedraw {
        int slot, day;
        const clsCandidate* current;
        QString text;
    };

    SeededRandomSource Random;
    SeededRandomSource Choices;
    FakeUiPort Ui;
    GameState Game{Random, Ui};
    const int N;
    const bool m_checked;

    int m_redrawDepth = 0;
    int m_modalDepth = 0;
    int m_lastSlot = 0;
    int m_daysSpent = 0;
    int m_electionNights = 0;
    int m_busts = 0;
    QHash<QString, EventSnapshot> m_beforeEvent;
    std::vector<TopRedraw> m_topRedraws;
};

} // namespace soak
