#include "frontend/SavedCampaignFile.h"

#include "campaign/CampaignConstants.h"
#include "campaign/GameState.h"
#include "frontend/CampaignLength.h"
#include "frontend/DataFileFormat.h"
#include "model/FixedText.h"
#include "model/ProfessionPresets.h"

#include <QList>
#include <algorithm>

namespace {

constexpr qsizetype SavedCampaignLines = StateCount + 4 + 11 + JournalDays + 1;

SavedCandidate CaptureCandidate(const clsCandidate& c)
{
    return {c.Profession(), c.Name(),         c.Treasury(), c.Health(),    c.ResidingState(), c.Unemployment(),
            c.Taxes(),      c.NationalDebt(), c.DrugWar(),  c.Education(), c.Unpopularity()};
}

bool IsPartyCode(const QString& code)
{
    return code == PartyDemocratic || code == PartyRepublican || code == PartyUndecided;
}

// Reads the lines in file order; any line that fails makes the whole read fail.
class SavedCampaignReader {
public:
    explicit SavedCampaignReader(QByteArrayView bytes) : m_lines(SplitDataFileLines(bytes)) {}

    bool HasAllLines() const { return m_lines.size() == SavedCampaignLines; }

    std::optional<SavedStateLine> StateLine()
    {
        DataLineReader r = NextLine();
        const auto party = r.String();
        const auto democratic = r.Integer16();
        const auto republican = r.Integer16();
        if (!party || !democratic || !republican || !r.AtEnd())
            return std::nullopt;
        const QString code = party->left(1);
        if (!IsPartyCode(code))
            return std::nullopt;
        return SavedStateLine{code, *democratic, *republican};
    }

    std::optional<std::uint8_t> ByteLine()
    {
        DataLineReader r = NextLine();
        const auto value = r.Byte();
        return value && r.AtEnd() ? value : std::nullopt;
    }

    std::optional<QString> StringLine()
    {
        DataLineReader r = NextLine();
        const auto value = r.String();
        return value && r.AtEnd() ? value : std::nullopt;
    }

    // A candidate line: the Democrat's value into the first, the Republican's
    // into the second. False when the line does not read.
    template <typename T, typename Read> bool PairLine(T& democratic, T& republican, Read read)
    {
        DataLineReader r = NextLine();
        const auto first = read(r);
        const auto second = read(r);
        if (!first || !second || !r.AtEnd())
            return false;
        democratic = *first;
        republican = *second;
        return true;
    }

private:
    DataLineReader NextLine() { return DataLineReader(m_lines[m_next++]); }

    QList<QByteArrayView> m_lines;
    qsizetype m_next = 0;
};

bool ReadCandidateLines(SavedCampaignReader& in, SavedCandidate& d, SavedCandidate& r)
{
    const auto string = [](DataLineReader& line) { return line.String(); };
    const auto byte = [](DataLineReader& line) { return line.Byte(); };
    return in.PairLine(d.Profession, r.Profession, string) && in.PairLine(d.Name, r.Name, string) &&
           in.PairLine(d.Treasury, r.Treasury, [](DataLineReader& line) { return line.Integer32(); }) &&
           in.PairLine(d.Health, r.Health, [](DataLineReader& line) { return line.Integer16(); }) &&
           in.PairLine(d.ResidingState, r.ResidingState, byte) && in.PairLine(d.Unemployment, r.Unemployment, byte) &&
           in.PairLine(d.Taxes, r.Taxes, byte) && in.PairLine(d.NationalDebt, r.NationalDebt, byte) &&
           in.PairLine(d.DrugWar, r.DrugWar, byte) && in.PairLine(d.Education, r.Education, byte) &&
           in.PairLine(d.Unpopularity, r.Unpopularity, byte);
}

// A candidate as the rules keep him: a title the set-up screen offers, a name
// its box can hold and a save can write back (a double quote cannot be, so a
// save never writes one), money, health and unpopularity between their floors and
// caps, a place in the state table and five positions of 0 to 10 within the
// 32-point limit.
bool IsPlayableCandidate(const SavedCandidate& c)
{
    const bool knownTitle = std::any_of(ProfessionPresets.begin(), ProfessionPresets.end(), [&](const auto& preset) {
        return c.Profession == QLatin1String(preset.title);
    });
    const std::uint8_t positions[] = {c.Unemployment, c.Taxes, c.NationalDebt, c.DrugWar, c.Education};
    int points = 0;
    for (const std::uint8_t position : positions) {
        if (position > clsCandidate::MaximumIssuePosition)
            return false;
        points += position;
    }
    return knownTitle && c.Name.size() <= clsCandidate::MaximumNameLength && !c.Name.contains(QLatin1Char('"')) &&
           c.Treasury >= 0 && c.Treasury <= clsCandidate::MaximumTreasury && c.Health >= 0 &&
           c.Health <= clsCandidate::MaximumHealth && c.ResidingState < StateCount &&
           points <= clsCandidate::MaximumIssuePoints && c.Unpopularity <= clsCandidate::MaximumUnpopularity;
}

// A journal line as the campaign screen shows it: empty, a day's text filled
// out with blanks, or blanks alone, which the redraw after a load writes for
// the day before when the file held nothing there.
bool IsJournalText(const QString& text)
{
    if (text.isEmpty() || text == FixedWidth(QString(), LastDayActionWidth))
        return true;
    const QString* const texts[] = {
        &DayActionTexts::Speech, &DayActionTexts::Debate, &DayActionTexts::FundRaise, &DayActionTexts::PublicService,
        &DayActionTexts::Rest,   &DayActionTexts::Travel, &DayActionTexts::Hospital,  &DayActionTexts::MustFundRaise};
    return std::any_of(std::begin(texts), std::end(texts),
                       [&](const QString* dayText) { return text == FixedWidth(*dayText, LastDayActionWidth); });
}

// Every appearance spends a day of the candidate's own week (Campaign, Fund
// Raise by choice or forced, a debate he wins in his turn), so over all states
// he has at most as many as the campaign gives him days; beyond that the
// sums the rules keep in 16 bits wrap.
bool IsPlayableAppearances(const SavedCampaign& s)
{
    const int daysOfOneCandidate = JournalDays * s.TotalWeeks;
    int democratic = 0;
    int republican = 0;
    for (const SavedStateLine& state : s.States) {
        if (state.DemocraticCampaignsInState < 0 || state.RepublicanCampaignsInState < 0)
            return false;
        democratic += state.DemocraticCampaignsInState;
        republican += state.RepublicanCampaignsInState;
    }
    return democratic <= daysOfOneCandidate && republican <= daysOfOneCandidate;
}

// Only what a running campaign can hold, so that nothing loaded leads the
// rules where they never go: a length the title offers, a week of it, a day
// of the week or its end, one of the two turns, appearances a campaign of
// that length can gather, both candidates in range and journal lines the
// campaign screen shows.
bool IsPlayableCampaign(const SavedCampaign& s)
{
    const bool offeredLength =
        std::any_of(CampaignLengths.begin(), CampaignLengths.end(),
                    [&](const CampaignLengthItem& length) { return length.Weeks == s.TotalWeeks; });
    if (!offeredLength || s.WeekNumber < 1 || s.WeekNumber > s.TotalWeeks || s.DayOfWeek < 1 ||
        s.DayOfWeek > WeekUsedUp || s.CandidateTurn > 1)
        return false;
    return IsPlayableAppearances(s) && IsPlayableCandidate(s.Democratic) && IsPlayableCandidate(s.Republican) &&
           std::all_of(s.Journal.begin(), s.Journal.end(), IsJournalText) && s.LastSavedSlot < SlotCount;
}

} // namespace

SavedCampaign CaptureSavedCampaign(const GameState& game, const WeeklyJournal& journal)
{
    SavedCampaign saved;
    for (int i = 0; i < StateCount; ++i)
        saved.States[static_cast<std::size_t>(i)] = {game.States.GetStateCurrentlySupporting(i),
                                                     game.States.GetDemocraticCampaignsInState(i),
                                                     game.States.GetRepublicanCampaignsInState(i)};
    saved.CandidateTurn = game.Clock.GetCandidateTurn();
    saved.DayOfWeek = game.Clock.GetDayOfWeek();
    saved.WeekNumber = game.Clock.GetWeekNumber();
    saved.TotalWeeks = game.Clock.GetTotalWeeks();
    saved.Democratic = CaptureCandidate(game.DemocraticCandidate);
    saved.Republican = CaptureCandidate(game.RepublicanCandidate);
    saved.Journal = journal;
    saved.LastSavedSlot = game.LastSavedSlot;
    return saved;
}

QByteArray WriteSavedCampaign(const SavedCampaign& s)
{
    DataFileWriter w;
    for (const SavedStateLine& state : s.States)
        w.String(state.CurrentlySupporting)
            .Number(state.DemocraticCampaignsInState)
            .Number(state.RepublicanCampaignsInState)
            .EndLine();
    w.Number(s.CandidateTurn).EndLine();
    w.Number(s.DayOfWeek).EndLine();
    w.Number(s.WeekNumber).EndLine();
    w.Number(s.TotalWeeks).EndLine();
    const SavedCandidate& d = s.Democratic;
    const SavedCandidate& r = s.Republican;
    w.String(d.Profession).String(r.Profession).EndLine();
    w.String(d.Name).String(r.Name).EndLine();
    w.Number(d.Treasury).Number(r.Treasury).EndLine();
    w.Number(d.Health).Number(r.Health).EndLine();
    w.Number(d.ResidingState).Number(r.ResidingState).EndLine();
    w.Number(d.Unemployment).Number(r.Unemployment).EndLine();
    w.Number(d.Taxes).Number(r.Taxes).EndLine();
    w.Number(d.NationalDebt).Number(r.NationalDebt).EndLine();
    w.Number(d.DrugWar).Number(r.DrugWar).EndLine();
    w.Number(d.Education).Number(r.Education).EndLine();
    w.Number(d.Unpopularity).Number(r.Unpopularity).EndLine();
    for (const QString& day : s.Journal)
        w.String(day).EndLine();
    w.Number(s.LastSavedSlot).EndLine();
    return w.Bytes();
}

std::optional<SavedCampaign> ParseSavedCampaign(QByteArrayView bytes)
{
    SavedCampaignReader in(bytes);
    if (!in.HasAllLines())
        return std::nullopt;
    SavedCampaign s;
    for (SavedStateLine& state : s.States) {
        const auto line = in.StateLine();
        if (!line)
            return std::nullopt;
        state = *line;
    }
    const auto turn = in.ByteLine();
    const auto day = in.ByteLine();
    const auto week = in.ByteLine();
    const auto total = in.ByteLine();
    if (!turn || !day || !week || !total)
        return std::nullopt;
    s.CandidateTurn = *turn;
    s.DayOfWeek = *day;
    s.WeekNumber = *week;
    s.TotalWeeks = *total;
    if (!ReadCandidateLines(in, s.Democratic, s.Republican))
        return std::nullopt;
    for (QString& entry : s.Journal) {
        const auto text = in.StringLine();
        if (!text)
            return std::nullopt;
        entry = *text;
    }
    const auto slot = in.ByteLine();
    if (!slot)
        return std::nullopt;
    s.LastSavedSlot = *slot;
    if (!IsPlayableCampaign(s))
        return std::nullopt;
    return s;
}

void ApplySavedCampaign(GameState& game, const SavedCampaign& s, std::uint8_t slot)
{
    game.States.InitializeStateInformation();
    game.LastLoadedSlot = slot;
    for (int i = 0; i < StateCount; ++i) {
        const SavedStateLine& state = s.States[static_cast<std::size_t>(i)];
        game.States.SetStateCurrentlySupporting(i, state.CurrentlySupporting);
        game.States.SetDemocraticCampaignsInState(i, state.DemocraticCampaignsInState);
        game.States.SetRepublicanCampaignsInState(i, state.RepublicanCampaignsInState);
    }
    game.Clock.SetCandidateTurn(s.CandidateTurn);
    game.Clock.SetDayOfWeek(s.DayOfWeek);
    game.Clock.SetWeekNumber(s.WeekNumber);
    game.Clock.SetTotalWeeks(s.TotalWeeks);

    clsCandidate& d = game.DemocraticCandidate;
    clsCandidate& r = game.RepublicanCandidate;
    // Zeroed first so that the 32-point rule, which counts the positions held,
    // lets every saved position back as it was.
    for (clsCandidate* c : {&d, &r}) {
        c->SetUnemployment(0);
        c->SetTaxes(0);
        c->SetNationalDebt(0);
        c->SetDrugWar(0);
        c->SetEducation(0);
    }
    // Line by line, the Democrat first.
    const auto both = [&](auto setter, auto field) {
        (d.*setter)(s.Democratic.*field);
        (r.*setter)(s.Republican.*field);
    };
    both(&clsCandidate::SetProfession, &SavedCandidate::Profession);
    both(&clsCandidate::SetName, &SavedCandidate::Name);
    both(&clsCandidate::SetTreasury, &SavedCandidate::Treasury);
    both(&clsCandidate::SetHealth, &SavedCandidate::Health);
    both(&clsCandidate::SetResidingState, &SavedCandidate::ResidingState);
    both(&clsCandidate::SetUnemployment, &SavedCandidate::Unemployment);
    both(&clsCandidate::SetTaxes, &SavedCandidate::Taxes);
    both(&clsCandidate::SetNationalDebt, &SavedCandidate::NationalDebt);
    both(&clsCandidate::SetDrugWar, &SavedCandidate::DrugWar);
    both(&clsCandidate::SetEducation, &SavedCandidate::Education);
    both(&clsCandidate::SetUnpopularity, &SavedCandidate::Unpopularity);

    const int day = game.Clock.GetDayOfWeek();
    if (day >= 2 && day <= WeekUsedUp)
        game.Clock.SetLastDayAction(s.Journal[static_cast<std::size_t>(day - 2)]);
    game.LastSavedSlot = s.LastSavedSlot;
    game.CurrentCandidate = &game.CandidateOfTurn(game.Clock.GetCandidateTurn());
    game.CampaignLoaded = true;
}
