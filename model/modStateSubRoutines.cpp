/*
 * Implements the state table: the constructor leaves every text as NULs and every number zero
 * until InitializeStateInformation copies each state's fixed data from StateFixedTable and clears
 * its campaign counts. Every getter and setter goes through At(), which yields null for an index
 * outside 0..50, so a read falls back to zero or a blank built by FixedWidth at the field's own
 * width, and a write does nothing. GetStateIssueConcern turns an issue number 1..5 into a call to
 * one of the five concern getters.
 */
#include "model/modStateSubRoutines.h"

#include "model/FixedText.h"
#include "model/StateFixedData.h"

StateTable::StateTable()
{
    // Before the first campaign every text holds NULs and every number zero.
    for (StateInformation& state : m_States) {
        state.Name = NulText(StateNameWidth);
        state.Capital = NulText(StateCapitalWidth);
        state.Nickname = NulText(StateNicknameWidth);
        state.Flower = NulText(StateFlowerWidth);
        state.CurrentlySupporting = NulText(1);
        state.PoliticalTendency = NulText(1);
    }
}

void StateTable::InitializeStateInformation()
{
    for (int i = 0; i < StateCount; ++i) {
        const StateFixedData& fixed = StateFixedTable[i];
        StateInformation& state = m_States[i];
        // Each text is decoded from UTF-8 and passed through FixedWidth with the same width the
        // out-of-range fallbacks use, so both kinds of read build their text the same way.
        state.Name = FixedWidth(QString::fromUtf8(fixed.name), StateNameWidth);
        state.Capital = FixedWidth(QString::fromUtf8(fixed.capital), StateCapitalWidth);
        state.Nickname = FixedWidth(QString::fromUtf8(fixed.nickname), StateNicknameWidth);
        state.Flower = FixedWidth(QString::fromUtf8(fixed.flower), StateFlowerWidth);
        state.ElectoralVotes = fixed.electoralVotes;
        state.PopularVotes = fixed.popularVotes;
        // The support and tendency codes are single bytes; QLatin1Char turns each into a
        // one-character string, the width SetStateCurrentlySupporting also keeps.
        state.CurrentlySupporting = QString(QLatin1Char(fixed.initialSupport));
        state.UnemploymentConcern = fixed.unemploymentConcern;
        state.TaxesConcern = fixed.taxesConcern;
        state.NationalDebtConcern = fixed.nationalDebtConcern;
        state.DrugWarConcern = fixed.drugWarConcern;
        state.EducationConcern = fixed.educationConcern;
        state.PoliticalTendency = QString(QLatin1Char(fixed.politicalTendency));
        // Clearing both counts here means a new campaign starts from zero campaigns in every
        // state, not from the counts of the one before.
        state.DemocraticCampaignsInState = 0;
        state.RepublicanCampaignsInState = 0;
    }
}

std::int16_t StateTable::GetDemocraticCampaignsInState(int index) const
{
    const auto* s = At(index);
    return s ? s->DemocraticCampaignsInState : 0;
}

std::uint8_t StateTable::GetStateDrugWarConcern(int index) const
{
    const auto* s = At(index);
    return s ? s->DrugWarConcern : 0;
}

std::uint8_t StateTable::GetStateEducationConcern(int index) const
{
    const auto* s = At(index);
    return s ? s->EducationConcern : 0;
}

std::uint8_t StateTable::GetStateElectoralVotes(int index) const
{
    const auto* s = At(index);
    return s ? s->ElectoralVotes : 0;
}

QString StateTable::GetStateFlower(int index) const
{
    const auto* s = At(index);
    return s ? s->Flower : FixedWidth(QString(), StateFlowerWidth);
}

QString StateTable::GetStateName(int index) const
{
    const auto* s = At(index);
    return s ? s->Name : FixedWidth(QString(), StateNameWidth);
}

std::uint8_t StateTable::GetStateNationalDebtConcern(int index) const
{
    const auto* s = At(index);
    return s ? s->NationalDebtConcern : 0;
}

QString StateTable::GetStateNickname(int index) const
{
    const auto* s = At(index);
    return s ? s->Nickname : FixedWidth(QString(), StateNicknameWidth);
}

const QString& StateTable::GetStateCurrentlySupporting(int index) const
{
    // The fallback is a function-local static because the method returns a reference; a temporary
    // would be destroyed before the caller could read it.
    static const QString NoState = QStringLiteral(" ");
    const auto* s = At(index);
    return s ? s->CurrentlySupporting : NoState;
}

QString StateTable::GetStatePoliticalTendency(int index) const
{
    const auto* s = At(index);
    // Returned by value, so unlike GetStateCurrentlySupporting a temporary blank is fine here.
    return s ? s->PoliticalTendency : QStringLiteral(" ");
}

std::int32_t StateTable::GetStatePopularVotes(int index) const
{
    const auto* s = At(index);
    return s ? s->PopularVotes : 0;
}

std::int16_t StateTable::GetRepublicanCampaignsInState(int index) const
{
    const auto* s = At(index);
    return s ? s->RepublicanCampaignsInState : 0;
}

std::uint8_t StateTable::GetStateTaxesConcern(int index) const
{
    const auto* s = At(index);
    return s ? s->TaxesConcern : 0;
}

std::uint8_t StateTable::GetStateUnemploymentConcern(int index) const
{
    const auto* s = At(index);
    return s ? s->UnemploymentConcern : 0;
}

void StateTable::IncrementDemocraticCampaignsInState(int index)
{
    if (auto* s = At(index))
        ++s->DemocraticCampaignsInState;
}

void StateTable::IncrementRepublicanCampaignsInState(int index)
{
    if (auto* s = At(index))
        ++s->RepublicanCampaignsInState;
}

void StateTable::SetStateCurrentlySupporting(int index, const QString& Party)
{
    if (auto* s = At(index))
        s->CurrentlySupporting = FixedWidth(Party, 1);
}

void StateTable::SetDemocraticCampaignsInState(int index, std::int16_t count)
{
    if (auto* s = At(index))
        s->DemocraticCampaignsInState = count;
}

void StateTable::SetRepublicanCampaignsInState(int index, std::int16_t count)
{
    if (auto* s = At(index))
        s->RepublicanCampaignsInState = count;
}

std::uint8_t StateTable::GetStateIssueConcern(int index, int issueNumber) const
{
    // For example, issue 3 reads the national debt concern and issue 0 or 6 returns 0, the same
    // value an out-of-range state index gives, so a caller cannot tell the two cases apart.
    switch (issueNumber) {
    case 1:
        return GetStateUnemploymentConcern(index);
    case 2:
        return GetStateTaxesConcern(index);
    case 3:
        return GetStateNationalDebtConcern(index);
    case 4:
        return GetStateDrugWarConcern(index);
    case 5:
        return GetStateEducationConcern(index);
    default:
        return 0;
    }
}

QString StateTable::CapitalForTesting(int index) const
{
    const auto* s = At(index);
    // Same fallback pattern as the other text getters, using the capital's width.
    return s ? s->Capital : FixedWidth(QString(), StateCapitalWidth);
}
