#include "campaign/screens/StateWindowParts.h"

#include "campaign/screens/CampaignScreenParts.h"
#include "model/PartyColors.h"
#include "model/StateFixedData.h"
#include "model/clsCandidate.h"
#include "model/modStateColorFill.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <bitset>
#include <cstring>
#include <optional>
#include <vector>

using namespace CampaignScreenParts;

namespace StateWindowParts {

namespace {
constexpr int MapScale = 2;

// What a map was painted from, as the map keeps it: the blank map and its
// version, then each mark.
struct NoteHeader {
    quint64 Blank;
    quint64 Version;
};
struct NoteMark {
    qint64 State;
    qint64 Color;
};

QByteArray PaintingNote(const PictureBox& emptyMap, std::span<const MapMark> marks)
{
    const NoteHeader header{reinterpret_cast<quintptr>(&emptyMap), emptyMap.PictureVersion()};
    QByteArray note(reinterpret_cast<const char*>(&header), sizeof header);
    for (const MapMark& mark : marks) {
        const NoteMark one{mark.State, mark.Color};
        note.append(reinterpret_cast<const char*>(&one), sizeof one);
    }
    return note;
}

// The marks whose colour differs from the one the map was painted with, when
// refilling only those states on the map gives what painting it from the
// blank map would: the same blank map, the same states in the same order,
// each once, and no colour that stops a fill as an outline does. Nothing
// when the map must be painted from the blank map.
std::optional<std::vector<MapMark>> ChangedColours(const QByteArray& before, const QByteArray& now,
                                                   std::span<const MapMark> marks)
{
    if (before.size() != now.size() || marks.empty() ||
        std::memcmp(before.constData(), now.constData(), sizeof(NoteHeader)) != 0)
        return std::nullopt;
    std::bitset<StateCount> seen;
    std::vector<MapMark> changed;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        NoteMark was{};
        std::memcpy(&was, before.constData() + sizeof(NoteHeader) + i * sizeof(NoteMark), sizeof was);
        const MapMark& mark = marks[i];
        if (was.State != mark.State || was.Color == StateBorderColor || mark.Color == StateBorderColor)
            return std::nullopt;
        if (mark.State >= 0 && mark.State < StateCount) {
            if (seen.test(static_cast<std::size_t>(mark.State)))
                return std::nullopt;
            seen.set(static_cast<std::size_t>(mark.State));
        }
        if (was.Color != static_cast<qint64>(mark.Color))
            changed.push_back(mark);
    }
    return changed;
}

// A list that shows whole rows only, whatever height the window gives it:
// the part below the last whole row stays blank instead of showing half a
// state name, and scrolling moves by whole rows.
class WholeRowList final : public QListWidget {
public:
    explicit WholeRowList(QWidget* parent) : QListWidget(parent)
    {
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setUniformItemSizes(true);
        // The blank part is the list's own colour, not the window's.
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        const int row = sizeHintForRow(0);
        if (row > 0)
            setViewportMargins(0, 0, 0, contentsRect().height() % row);
        QListWidget::resizeEvent(event);
    }
};
} // namespace

QListWidget* NewStateList(QWidget* parent)
{
    auto* list = Named(new WholeRowList(parent), QStringLiteral("lstStates"));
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

bool PaintMap(PictureBox& map, const PictureBox& emptyMap, std::initializer_list<MapMark> marks)
{
    return PaintMap(map, emptyMap, std::span<const MapMark>(marks.begin(), marks.size()));
}

bool PaintMap(PictureBox& map, const PictureBox& emptyMap, std::span<const MapMark> marks)
{
    // Filling the 51 states and comparing the result cost most of a redraw
    // in which no state changed: the map notes the blank map and the marks
    // it was painted from.
    QByteArray note = PaintingNote(emptyMap, marks);
    if (map.DrawnFrom() == note)
        return false;

    map.SetForeColor(StateBorderColor);
    map.SetFillStyle(PictureBox::FillStyle::Solid);
    if (const auto changed = ChangedColours(map.DrawnFrom(), note, marks)) {
        // Taking the picture forgets the note, which is made anew below.
        QImage& picture = map.Picture();
        for (const MapMark& mark : *changed) {
            map.SetFillColor(mark.Color);
            StateColorFill(picture, mark.State, map.FillColor());
        }
        map.SetFillColor(marks.back().Color);
        map.update();
    } else {
        // The states are filled on a copy of the blank map, which then
        // becomes the box's picture: a map that comes out as it was is not
        // repainted.
        QImage picture = emptyMap.Picture();
        for (const MapMark& mark : marks) {
            map.SetFillColor(mark.Color);
            StateColorFill(picture, mark.State, map.FillColor());
        }
        map.SetPicture(picture);
    }
    map.SetDrawnFrom(std::move(note));
    return true;
}

void LayOutStateWindow(QWidget& window, QWidget* list, QLayout* middle, QWidget* panel, QWidget* issues)
{
    auto* right = new QVBoxLayout;
    right->addWidget(panel);
    right->addWidget(issues);
    right->addStretch(1);

    auto* screen = new QHBoxLayout(&window);
    screen->setContentsMargins(10, 8, 10, 10);
    screen->addWidget(list);
    screen->addLayout(middle);
    screen->addLayout(right);
    screen->setSizeConstraint(QLayout::SetFixedSize);
}

void YourViewOnTheIssues::BuildYourViewOnTheIssues(QWidget* parent)
{
    fraYourViewOnTheIssues =
        Frame(parent, QStringLiteral("fraYourViewOnTheIssues"), QStringLiteral("Your View on the Issues"));
    QWidget* body = FrameBody(fraYourViewOnTheIssues);
    const struct {
        QLabel** title;
        QLabel** value;
        const char* name;
        const char* caption;
    } rows[5] = {{&lblUnemploymentTitle, &lblUnemployment, "Unemployment", "Unemployment:"},
                 {&lblTaxesTitle, &lblTaxes, "Taxes", "Taxes:"},
                 {&lblNationalDebtTitle, &lblNationalDebt, "NationalDebt", "National Debt:"},
                 {&lblDrugWarTitle, &lblDrugWar, "DrugWar", "Drug War:"},
                 {&lblEducationTitle, &lblEducation, "Education", "Education:"}};
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("lbl") + QLatin1String(rows[i].name);
        *rows[i].title = Title(body, name + QStringLiteral("Title"), QLatin1String(rows[i].caption));
        *rows[i].value = Value(body, name);
        grid->addWidget(*rows[i].title, i, 0);
        grid->addWidget(*rows[i].value, i, 1);
    }
    grid->setColumnMinimumWidth(1, body->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    grid->setColumnStretch(1, 1);
}

void YourViewOnTheIssues::ShowIssuePositions(const clsCandidate& candidate)
{
    lblUnemployment->setText(QString::number(candidate.Unemployment()));
    lblTaxes->setText(QString::number(candidate.Taxes()));
    lblNationalDebt->setText(QString::number(candidate.NationalDebt()));
    lblDrugWar->setText(QString::number(candidate.DrugWar()));
    lblEducation->setText(QString::number(candidate.Education()));
}

} // namespace StateWindowParts
