#pragma once

#include <QString>
#include <cstdint>

inline constexpr int StateCount = 51;
inline constexpr int WashingtonDC = 47;

// Party codes: a state's support, a tendency, a candidate's party.
inline const QString PartyDemocratic = QStringLiteral("D");
inline const QString PartyRepublican = QStringLiteral("R");
inline const QString PartyUndecided = QStringLiteral("U");

// One state's record. The fixed-width texts are held at full width.
struct StateInformation {
    QString Name;     // 15 characters
    QString Capital;  // 15
    QString Nickname; // 30
    QString Flower;   // 30
    std::uint8_t ElectoralVotes = 0;
    std::int32_t PopularVotes = 0;
    QString CurrentlySupporting; // 1
    std::uint8_t UnemploymentConcern = 0;
    std::uint8_t TaxesConcern = 0;
    std::uint8_t NationalDebtConcern = 0;
    std::uint8_t DrugWarConcern = 0;
    std::uint8_t EducationConcern = 0;
    QString PoliticalTendency; // 1
    std::int16_t DemocraticCampaignsInState = 0;
    std::int16_t RepublicanCampaignsInState = 0;
};

inline constexpr int StateNameWidth = 15;
inline constexpr int StateCapitalWidth = 15;
inline constexpr int StateNicknameWidth = 30;
inline constexpr int StateFlowerWidth = 30;
