#pragma once

#include <QRgb>

// Resource paths of the game's pictures, so screens name a picture rather
// than spell its path. The PNGs come from tools/picturegen, which takes its
// file names from here.
namespace Pictures {

inline constexpr char ResourcePrefix[] = ":/pictures/";

// Splash and set-up screens.
inline constexpr char QorIllustration[] = ":/pictures/qor_illustration.png";            // 512 x 615
inline constexpr char TrademarkMarkLetters[] = ":/pictures/trademark_mark_letters.png"; // 11 x 8
inline constexpr char TrademarkMarkTitle[] = ":/pictures/trademark_mark_title.png";     // 11 x 8

// The title screen's waving flag: the window picture and the taller frame laid
// over its top left corner.
inline constexpr char TitleFlagFrame1[] = ":/pictures/title_flag_frame1.png"; // 640 x 400
inline constexpr char TitleFlagFrame2[] = ":/pictures/title_flag_frame2.png"; // 640 x 468

// Notices.
inline constexpr char DemocratWinsDebate[] = ":/pictures/democrat_wins_debate.png";     // 103 x 78
inline constexpr char RepublicanWinsDebate[] = ":/pictures/republican_wins_debate.png"; // 103 x 78
inline constexpr char HospitalStay[] = ":/pictures/hospital_stay.png";                  // 104 x 78
inline constexpr char MustFundRaise[] = ":/pictures/must_fund_raise.png";               // 104 x 78

// Event screens.
inline constexpr char SlanderNewspaper[] = ":/pictures/slander_newspaper.png";        // 144 x 176
inline constexpr char DiscreteOpportunity[] = ":/pictures/discrete_opportunity.png";  // 160 x 120
inline constexpr char BustedFrame1[] = ":/pictures/busted_frame1.png";                // 160 x 120
inline constexpr char BustedFrame2[] = ":/pictures/busted_frame2.png";                // 160 x 120
inline constexpr char NationalDebateOffer[] = ":/pictures/national_debate_offer.png"; // 160 x 120

// The parties' candidates: research menu, comparison, election night, Senate.
inline constexpr char DemocraticCandidate[] = ":/pictures/democratic_candidate.png"; // 73 x 70
inline constexpr char RepublicanCandidate[] = ":/pictures/republican_candidate.png"; // 73 x 70

// Result screens.
inline constexpr char DemocratElected[] = ":/pictures/democrat_elected.png";     // 421 x 280
inline constexpr char RepublicanElected[] = ":/pictures/republican_elected.png"; // 421 x 280
inline constexpr char NoneElected[] = ":/pictures/none_elected.png";             // 421 x 280

// The program icon, square, in the sizes a desktop asks for.
inline constexpr char ProgramIcon16[] = ":/pictures/qor_icon_16.png";
inline constexpr char ProgramIcon32[] = ":/pictures/qor_icon_32.png";
inline constexpr char ProgramIcon48[] = ":/pictures/qor_icon_48.png";
inline constexpr char ProgramIcon64[] = ":/pictures/qor_icon_64.png";
inline constexpr char ProgramIcon128[] = ":/pictures/qor_icon_128.png";
inline constexpr char ProgramIcon256[] = ":/pictures/qor_icon_256.png";

// The dark navy behind the flag frames and illustrations: a screen that shows
// them on its own background uses it so the frames' edges do not show.
inline constexpr QRgb BackdropNavy = qRgb(14, 26, 61);

} // namespace Pictures
