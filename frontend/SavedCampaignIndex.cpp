#include "frontend/SavedCampaignIndex.h"

#include "frontend/DataFileFormat.h"
#include "model/clsCandidate.h"

#include <QList>

QString CampaignCaption(const clsCandidate& democratic, const clsCandidate& republican)
{
    return democratic.TitledName() + QStringLiteral(" (D) vs. ") + republican.TitledName() + QStringLiteral(" (R)");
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
    const qsizetype readable = std::min<qsizetype>(lines.size(), SlotCount);
    for (qsizetype n = 0; n < readable; ++n) {
        DataLineReader r(lines[n]);
        const auto campaign = r.String();
        const auto duration = r.String();
        if (campaign && duration && r.AtEnd())
            index[static_cast<std::size_t>(n)] = {*campaign, *duration};
    }
    return index;
}
