#pragma once

#include <QString>
#include <cstdint>

// A profession's title and a name, as a candidate is named: "Gen. John Doe".
inline QString TitledNameOf(const QString& profession, const QString& name)
{
    return profession + QLatin1Char(' ') + name;
}

// One candidate. It keeps its own values in range: caps on assignment, floors
// and caps on the decrease and increase members, and the 32-point limit on the
// five issue positions. It shows nothing and reports nothing.
class clsCandidate {
public:
    static constexpr int MaximumIssuePoints = 32;
    static constexpr int MaximumIssuePosition = 10;
    static constexpr std::int32_t MaximumTreasury = 5'000'000;
    static constexpr std::int16_t MaximumHealth = 500;
    static constexpr std::uint8_t MaximumUnpopularity = 100;
    // The set-up screen's name box holds no more.
    static constexpr int MaximumNameLength = 20;

    // Stores all eighteen values as given: no check, no cap, no 32-point rule.
    void InitializeCandidateValues(const QString& l_tNameInit, const QString& l_tProfessionInit,
                                   std::uint8_t l_bUnemploymentInit, std::uint8_t l_bTaxesInit,
                                   std::uint8_t l_bNationalDebtInit, std::uint8_t l_bDrugWarInit,
                                   std::uint8_t l_bEducationInit, std::uint8_t l_bUnpopularityInit,
                                   std::int16_t l_iHealthInit, std::uint8_t l_bPopularIssueHighInit,
                                   std::uint8_t l_bPopularIssueLowInit, std::uint8_t l_bPreferredIssueHighValueInit,
                                   std::uint8_t l_bPreferredIssueLowValueInit, std::int32_t l_lTreasuryInit,
                                   std::uint8_t l_bResidingState, std::int16_t l_iElectoralVotes,
                                   std::int32_t l_lPopularVotes, std::uint8_t l_bStatesCarriedInElection);

    std::uint8_t DrugWar() const { return m_DrugWar; }
    std::uint8_t Education() const { return m_Education; }
    std::int16_t ElectoralVotes() const { return m_ElectoralVotes; }
    std::int16_t Health() const { return m_Health; }
    const QString& Name() const { return m_Name; }
    std::uint8_t NationalDebt() const { return m_NationalDebt; }
    std::int32_t PopularVotes() const { return m_PopularVotes; }
    const QString& Profession() const { return m_Profession; }
    // "Gen. John Doe", as the screens and files name him.
    QString TitledName() const { return TitledNameOf(Profession(), Name()); }
    std::uint8_t ResidingState() const { return m_ResidingState; }
    std::uint8_t StatesCarriedInElection() const { return m_StatesCarriedInElection; }
    std::uint8_t Taxes() const { return m_Taxes; }
    std::int32_t Treasury() const { return m_Treasury; }
    std::uint8_t Unemployment() const { return m_Unemployment; }
    std::uint8_t Unpopularity() const { return m_Unpopularity; }

    // The five issue writers apply the 32-point rule: only the issue written is
    // lowered, by the excess over 32.
    void SetDrugWar(std::uint8_t l_bNewDrugWar);
    void SetEducation(std::uint8_t l_bNewEducation);
    void SetElectoralVotes(std::int16_t l_iNewElectoralVotes) { m_ElectoralVotes = l_iNewElectoralVotes; }
    void SetHealth(std::int16_t l_iNewHealth); // cut to 500, no floor
    void SetName(const QString& l_tNewName) { m_Name = l_tNewName; }
    void SetNationalDebt(std::uint8_t l_bNewNationalDebt);
    void SetPopularVotes(std::int32_t l_lNewPopularVotes) { m_PopularVotes = l_lNewPopularVotes; }
    // Stored as given; the presets follow only from ChangeProfession().
    void SetProfession(const QString& l_tNewProfession) { m_Profession = l_tNewProfession; }
    void SetResidingState(std::uint8_t l_bNewResidingState) { m_ResidingState = l_bNewResidingState; }
    void SetStatesCarriedInElection(std::uint8_t l_bNewStatesCarriedInElection)
    {
        m_StatesCarriedInElection = l_bNewStatesCarriedInElection;
    }
    void SetTaxes(std::uint8_t l_bNewTaxes);
    void SetTreasury(std::int32_t l_lNewTreasury); // cut to 5,000,000, no floor
    void SetUnemployment(std::uint8_t l_bNewUnemployment);
    void SetUnpopularity(std::uint8_t l_bNewUnpopularity); // cut to 100

    // Zeroes the five positions and applies the preset of the current
    // profession; an unknown title leaves the expectations as they were.
    void ChangeProfession();

    void Health_Decrease(std::int16_t l_iAmount);
    void Health_Increase(std::int32_t l_iAmount);
    void Treasury_Decrease(std::int32_t l_lAmount);
    void Treasury_Increase(std::int32_t l_lAmount);
    void Unpopularity_Decrease(std::uint8_t l_bAmount);
    void Unpopularity_Increase(std::uint8_t l_bAmount);

    // 6 points per step short of the expected-high minimum or past the
    // expected-low maximum, capped at 100; stored and returned.
    std::uint8_t CalculateUnpopularityFromCandidateStatus();

private:
    void ApplyIssueWrite(std::uint8_t& issue, std::uint8_t value);
    std::uint8_t* IssueField(int issueNumber);

    QString m_Name;
    QString m_Profession;
    std::uint8_t m_Unemployment = 0;
    std::uint8_t m_Taxes = 0;
    std::uint8_t m_NationalDebt = 0;
    std::uint8_t m_DrugWar = 0;
    std::uint8_t m_Education = 0;
    std::uint8_t m_Unpopularity = 0;
    std::int32_t m_Treasury = 0;
    std::int16_t m_Health = 0;
    std::uint8_t m_ExpectedHighIssue = 0;
    std::uint8_t m_ExpectedLowIssue = 0;
    std::uint8_t m_ExpectedHighIssueMinimum = 0;
    std::uint8_t m_ExpectedLowIssueMaximum = 0;
    std::uint8_t m_ResidingState = 0;
    std::int16_t m_ElectoralVotes = 0;
    std::int32_t m_PopularVotes = 0;
    std::uint8_t m_StatesCarriedInElection = 0;
};
