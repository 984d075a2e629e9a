/*
 * Builds and checks the captions of the saved-campaign slot index: a campaign caption naming both
 * candidates with party marks, and a duration caption giving the week and the length. Captions
 * come from the running candidates or from a SavedCampaign and are written one slot per line. When
 * the index is read, a line is kept only if it holds both strings and neither is longer than the
 * game could produce. Otherwise its slot stays default.
 */
#include "frontend/SavedCampaignIndex.h"

#include "frontend/DataFileFormat.h"
#include "model/ProfessionPresets.h"
#include "model/clsCandidate.h"

#include <QList>
#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view Versus = " (D) vs. ";
constexpr std::string_view RepublicanMark = " (R)";

QString CampaignCaptionOf(const QString& democraticTitledName, const QString& republicanTitledName)
{
    return democraticTitledName + QLatin1String(Versus.data(), qsizetype(Versus.size())) + republicanTitledName +
           QLatin1String(RepublicanMark.data(), qsizetype(RepublicanMark.size()));
}

// The longest preset title, plus one character, plus the name cap, worked out at compile time from
// the presets.
constexpr qsizetype LongestTitledName = [] {
    std::size_t longest = 0;
    for (const ProfessionPreset& preset : ProfessionPresets)
        longest = std::max(longest, std::string_view(preset.title).size());
    return static_cast<qsizetype>(longest) + 1 + clsCandidate::MaximumNameLength;
}();

bool WithinLimits(const SlotCaptions& captions)
{
    return captions.CampaignCaption.size() <= LongestCampaignCaption &&
           captions.DurationCaption.size() <= LongestDurationCaption;
}

} // namespace

// Two such names plus the joining texts " (D) vs. " and " (R)", which add 9 and 4 characters.
constexpr qsizetype LongestCampaignCaption = 2 * LongestTitledName + qsizetype(Versus.size() + RepublicanMark.size());
// The widest duration, with both numbers at the three digits a byte allows.
constexpr qsizetype LongestDurationCaption = qsizetype(std::string_view("Week 255 of 255").size());

QString CampaignCaption(const clsCandidate& democratic, const clsCandidate& republican)
{
    return CampaignCaptionOf(democratic.TitledName(), republican.TitledName());
}

SlotCaptions CaptionsOfSavedCampaign(const SavedCampaign& saved)
{
    return {CampaignCaptionOf(TitledNameOf(saved.Democratic.Profession, saved.Democratic.Name),
                              TitledNameOf(saved.Republican.Profession, saved.Republican.Name)),
            DurationCaption(saved.WeekNumber, saved.TotalWeeks)};
}

QString DurationCaption(std::uint8_t WeekNumber, std::uint8_t TotalWeeks)
{
    return QStringLiteral("Week %1 of %2").arg(WeekNumber).arg(TotalWeeks);
}

QByteArray WriteSavedCampaignIndex(const SavedCampaignIndex& index)
{
    DataFileWriter w;
    for (const SlotCaptions& slot : index)
        w.String(slot.CampaignCaption).String(slot.DurationCaption).EndLine();
    return w.Bytes();
}

SavedCampaignIndex ParseSavedCampaignIndex(QByteArrayView bytes)
{
    SavedCampaignIndex index;
    const QList<QByteArrayView> lines = SplitDataFileLines(bytes);
    // Lines past the slot count are ignored, and slots with no line stay default.
    const qsizetype readable = std::min<qsizetype>(lines.size(), SlotCount);
    for (qsizetype n = 0; n < readable; ++n) {
        DataLineReader r(lines[n]);
        const auto campaign = r.String();
        const auto duration = r.String();
        // A caption longer than any the game writes counts as damage, so that slot keeps its
        // default.
        if (campaign && duration && r.AtEnd() && WithinLimits({*campaign, *duration}))
            index[static_cast<std::size_t>(n)] = {*campaign, *duration};
    }
    return index;
}
