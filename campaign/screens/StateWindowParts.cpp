#include "campaign/screens/StateWindowParts.h"

#include "campaign/screens/CampaignScreenParts.h"
#include "frontend/toolkit/Controls.h"
#include "frontend/toolkit/PictureBox.h"
#include "model/PartyColors.h"
#include "model/StateFixedData.h"
#include "model/clsCandidate.h"
#include "model/modStateColorFill.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace CampaignScreenParts;

namespace StateWindowParts {

namespace {
constexpr int MapScale = 2;
}

QListWidget* NewStateList(QWidget* parent)
{
    auto* list = Named(new QListWidget(parent), QStringLiteral("lstStates"));
    for (const StateFixedData& state : StateFixedTable)
        list->addItem(QString::fromUtf8(state.name));
    list->setCurrentRow(-1);
    list->setFixedWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24);
    return list;
}

MapParts NewMapFrame(QWidget* parent, const QString& frameName, const QString& title, const QString& mapName)
{
    MapParts parts;
    parts.Frame = Frame(parent, frameName, title);
    auto* layout = new QVBoxLayout(parts.Frame);
    layout->setContentsMargins(8, 4, 8, 8);
    parts.Map = Named(new PictureBox(parts.Frame, MapScale), mapName);
    layout->addWidget(parts.Map, 0, Qt::AlignCenter);
    parts.EmptyMap = Named(new PictureBox(parent, 1), QStringLiteral("picEmptyStateMap"));
    parts.EmptyMap->hide();

    const QImage map = LoadStateMap();
    parts.EmptyMap->SetPicture(map);
    parts.Map->SetPicture(map);
    return parts;
}

void PaintMap(PictureBox& map, const PictureBox& emptyMap, std::initializer_list<MapMark> marks)
{
    map.CopyPictureFrom(emptyMap);
    map.SetForeColor(StateBorderColor);
    map.SetFillStyle(PictureBox::FillStyle::Solid);
    for (const MapMark& mark : marks) {
        map.SetFillColor(mark.Color);
        StateColorFill(map.Picture(), mark.State, map.FillColor());
    }
    map.update();
}

IssueViewParts NewYourViewOnTheIssues(QWidget* parent)
{
    static const char* const names[5] = {"Unemployment", "Taxes", "NationalDebt", "DrugWar", "Education"};
    static const char* const titles[5] = {"Unemployment:", "Taxes:", "National Debt:", "Drug War:", "Education:"};
    IssueViewParts parts;
    parts.Frame = Frame(parent, QStringLiteral("fraYourViewOnTheIssues"), QStringLiteral("Your View on the Issues"));
    QWidget* body = FrameBody(parts.Frame);
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("lbl") + QLatin1String(names[i]);
        parts.Titles[i] = Title(body, name + QStringLiteral("Title"), QLatin1String(titles[i]));
        parts.Values[i] = Value(body, name);
        grid->addWidget(parts.Titles[i], i, 0);
        grid->addWidget(parts.Values[i], i, 1);
    }
    grid->setColumnMinimumWidth(1, body->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    grid->setColumnStretch(1, 1);
    return parts;
}

void ShowIssuePositions(const IssueViewParts& parts, const clsCandidate& candidate)
{
    const int positions[5] = {candidate.Unemployment(), candidate.Taxes(), candidate.NationalDebt(),
                              candidate.DrugWar(), candidate.Education()};
    for (int i = 0; i < 5; ++i)
        parts.Values[i]->setText(QString::number(positions[i]));
}

} // namespace StateWindowParts
