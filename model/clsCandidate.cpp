/*
 * Keeps one candidate's values in range as they change. The five issue writers share
 * ApplyIssueWrite for the 32-point total, and the decrease and increase members share Clamped,
 * which adds or subtracts in long long before narrowing to the field. ChangeProfession loads a
 * matching ProfessionPreset into two positions and the four expected-issue fields.
 * CalculateUnpopularityFromCandidateStatus then scores the current positions against those fields,
 * so its result depends on which preset or InitializeCandidateValues call set them last.
 */
#include "model/clsCandidate.h"

#include "model/ProfessionPresets.h"

#include <algorithm>
#include <limits>

void clsCandidate::InitializeCandidateValues(const QString& l_tNameInit, const QString& l_tProfessionInit,
                                             std::uint8_t l_bUnemploymentInit, std::uint8_t l_bTaxesInit,
                                             std::uint8_t l_bNationalDebtInit, std::uint8_t l_bDrugWarInit,
                                             std::uint8_t l_bEducationInit, std::uint8_t l_bUnpopularityInit,
                                             std::int16_t l_iHealthInit, std::uint8_t l_bPopularIssueHighInit,
                                             std::uint8_t l_bPopularIssueLowInit,
                                             std::uint8_t l_bPreferredIssueHighValueInit,
                                             std::uint8_t l_bPreferredIssueLowValueInit, std::int32_t l_lTreasuryInit,
                                             std::uint8_t l_bResidingState, std::int16_t l_iElectoralVotes,
                                             std::int32_t l_lPopularVotes, std::uint8_t l_bStatesCarriedInElection)
{
    m_Name = l_tNameInit;
    m_Profession = l_tProfessionInit;
    m_Unemployment = l_bUnemploymentInit;
    m_Taxes = l_bTaxesInit;
    m_NationalDebt = l_bNationalDebtInit;
    m_DrugWar = l_bDrugWarInit;
    m_Education = l_bEducationInit;
    m_Unpopularity = l_bUnpopularityInit;
    m_Health = l_iHealthInit;
    m_ExpectedHighIssue = l_bPopularIssueHighInit;
    m_ExpectedLowIssue = l_bPopularIssueLowInit;
    m_ExpectedHighIssueMinimum = l_bPreferredIssueHighValueInit;
    m_ExpectedLowIssueMaximum = l_bPreferredIssueLowValueInit;
    m_Treasury = l_lTreasuryInit;
    m_ResidingState = l_bResidingState;
    m_ElectoralVotes = l_iElectoralVotes;
    m_PopularVotes = l_lPopularVotes;
    m_StatesCarriedInElection = l_bStatesCarriedInElection;
}

void clsCandidate::ApplyIssueWrite(std::uint8_t& issue, std::uint8_t value)
{
    // Stored first so the total includes the new value. For example, Unemployment 10, Taxes 10,
    // NationalDebt 10 and SetEducation(5) total 35, so Education ends at 5 - 3 = 2.
    issue = value;
    // The others already total at most 32, so lowering only this issue by the
    // excess ends at or above 0.
    const int total = m_Unemployment + m_Taxes + m_NationalDebt + m_DrugWar + m_Education;
    if (total > MaximumIssuePoints)
        issue = static_cast<std::uint8_t>(std::max(0, issue - (total - MaximumIssuePoints)));
}

void clsCandidate::SetDrugWar(std::uint8_t l_bNewDrugWar)
{
    ApplyIssueWrite(m_DrugWar, l_bNewDrugWar);
}
void clsCandidate::SetEducation(std::uint8_t l_bNewEducation)
{
    ApplyIssueWrite(m_Education, l_bNewEducation);
}
void clsCandidate::SetNationalDebt(std::uint8_t l_bNewNationalDebt)
{
    ApplyIssueWrite(m_NationalDebt, l_bNewNationalDebt);
}
void clsCandidate::SetTaxes(std::uint8_t l_bNewTaxes)
{
    ApplyIssueWrite(m_Taxes, l_bNewTaxes);
}
void clsCandidate::SetUnemployment(std::uint8_t l_bNewUnemployment)
{
    ApplyIssueWrite(m_Unemployment, l_bNewUnemployment);
}

void clsCandidate::SetHealth(std::int16_t l_iNewHealth)
{
    m_Health = std::min(l_iNewHealth, MaximumHealth);
}
void clsCandidate::SetTreasury(std::int32_t l_lNewTreasury)
{
    m_Treasury = std::min(l_lNewTreasury, MaximumTreasury);
}
void clsCandidate::SetUnpopularity(std::uint8_t l_bNewUnpopularity)
{
    m_Unpopularity = std::min(l_bNewUnpopularity, MaximumUnpopularity);
}

// Maps an IssueNumber to its field; any other number gives nullptr, and both callers here only
// pass 1 to 5.
std::uint8_t* clsCandidate::IssueField(int issueNumber)
{
    switch (issueNumber) {
    case IssueUnemployment:
        return &m_Unemployment;
    case IssueTaxes:
        return &m_Taxes;
    case IssueNationalDebt:
        return &m_NationalDebt;
    case IssueDrugWar:
        return &m_DrugWar;
    case IssueEducation:
        return &m_Education;
    default:
        return nullptr;
    }
}

void clsCandidate::ChangeProfession()
{
    // Zeroed first, so a preset's two positions are the only nonzero ones: "Gen." leaves Taxes 9,
    // NationalDebt 4 and the rest 0.
    m_Unemployment = m_Taxes = m_NationalDebt = m_DrugWar = m_Education = 0;
    for (const ProfessionPreset& preset : ProfessionPresets) {
        // Whole, case-sensitive match on the title; the first preset that matches wins.
        if (m_Profession != QLatin1String(preset.title))
            continue;
        *IssueField(preset.highIssue) = preset.highPosition;
        *IssueField(preset.lowIssue) = preset.lowPosition;
        // The preset positions double as the thresholds, so right after a change the unpopularity
        // score is 0: Taxes 9 meets minimum 9 and NationalDebt 4 stays within maximum 4.
        m_ExpectedHighIssue = preset.highIssue;
        m_ExpectedLowIssue = preset.lowIssue;
        m_ExpectedHighIssueMinimum = preset.highPosition;
        m_ExpectedLowIssueMaximum = preset.lowPosition;
        return;
    }
}

namespace {
// Clamps in long long and only then narrows to T, so the floor and cap given must fit T.
template <typename T> T Clamped(long long value, long long floor, long long cap)
{
    return static_cast<T>(std::clamp(value, floor, cap));
}

// A decrease floors at 0 and has no cap; an amount no caller passes (a
// negative one) may so raise the field, but never past its own width.
template <typename T> T Decreased(T field, long long amount)
{
    // For example, Health 30 decreased by 50 gives 30 - 50 = -20, which clamps to 0.
    return Clamped<T>(static_cast<long long>(field) - amount, 0, std::numeric_limits<T>::max());
}

// An increase caps and has no floor, likewise bounded by the field's width.
template <typename T> T Increased(T field, long long amount, T cap)
{
    // For example, Treasury 4,900,000 increased by 300,000 reaches 5,200,000 in long long and is
    // cut to 5,000,000.
    return Clamped<T>(static_cast<long long>(field) + amount, std::numeric_limits<T>::min(), cap);
}
} // namespace

// Amounts are combined in a wider type first, so no amount can wrap the field
// before its floor or cap applies.
void clsCandidate::Health_Decrease(std::int16_t l_iAmount)
{
    m_Health = Decreased(m_Health, l_iAmount);
}
void clsCandidate::Health_Increase(std::int32_t l_iAmount)
{
    m_Health = Increased(m_Health, l_iAmount, MaximumHealth);
}
void clsCandidate::Treasury_Decrease(std::int32_t l_lAmount)
{
    m_Treasury = Decreased(m_Treasury, l_lAmount);
}
void clsCandidate::Treasury_Increase(std::int32_t l_lAmount)
{
    m_Treasury = Increased(m_Treasury, l_lAmount, MaximumTreasury);
}
void clsCandidate::Unpopularity_Decrease(std::uint8_t l_bAmount)
{
    m_Unpopularity = Decreased(m_Unpopularity, l_bAmount);
}
void clsCandidate::Unpopularity_Increase(std::uint8_t l_bAmount)
{
    // Unpopularity 90 plus 200 is 290 before the cap, which a byte sum would have wrapped to 34;
    // the cap makes it 100.
    m_Unpopularity = Increased(m_Unpopularity, l_bAmount, MaximumUnpopularity);
}

std::uint8_t clsCandidate::CalculateUnpopularityFromCandidateStatus()
{
    int sum = 0;
    for (int n = IssueUnemployment; n <= IssueEducation; ++n) {
        const int position = *IssueField(n);
        // For example, a "Sen." with NationalDebt 4 under minimum 7 adds 6 * 3 = 18, and Taxes 5
        // over maximum 2 adds 18 more, 36 in all.
        if (m_ExpectedHighIssue == n && position < m_ExpectedHighIssueMinimum)
            sum += 6 * (m_ExpectedHighIssueMinimum - position);
        if (m_ExpectedLowIssue == n && position > m_ExpectedLowIssueMaximum)
            sum += 6 * (position - m_ExpectedLowIssueMaximum);
    }
    // Capped before narrowing, so the byte never wraps; this replaces any unpopularity added
    // through the increase members.
    m_Unpopularity = static_cast<std::uint8_t>(std::min(sum, 100));
    return m_Unpopularity;
}
