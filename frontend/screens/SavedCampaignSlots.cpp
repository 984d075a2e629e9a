/*
 * A dialog of SlotCount rows, each an option button beside a campaign label and a duration label.
 * The caller gives the window caption, the colors and the action button's caption and name. The
 * options share one button group whose ids are the slot numbers, and each toggle recolors the rows
 * and moves the Tab stop. A left click on a row's label selects that row through the event filter.
 * FillRows reads the slot list from the program folder and selects a slot. SelectedSlot and
 * RowCaptions report what the rows show.
 */
#include "frontend/screens/SavedCampaignSlots.h"

#include "campaign/screens/ScreenLook.h"
#include "frontend/modSavedCampaign.h"
#include "toolkit/Controls.h"
#include "toolkit/Toolkit.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

namespace {

// The heading text, both divider lines and the focus rectangle all use this color.
constexpr QRgb HeadingColor = qRgb(255, 255, 192);
constexpr QRgb SelectedRowColor = qRgb(255, 255, 255);
// These are minimum widths, so a row whose labels are empty still takes the full width of the
// fixed-size dialog.
constexpr int DurationWidth = 110;
constexpr int CampaignWidth = 430;

QFrame* NewLine(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* line = Named(new QFrame(parent), QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    QPalette palette = line->palette();
    // A plain QFrame line is drawn in the WindowText color, so setting that role gives a one-pixel
    // line in the heading color.
    palette.setColor(QPalette::WindowText, QColor(HeadingColor));
    line->setPalette(palette);
    return line;
}

// A row's option button. It has no text of its own, where the style would
// show the focus, so it shows the focus round itself.
class SlotOption final : public QRadioButton {
public:
    explicit SlotOption(QWidget* parent) : QRadioButton(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QRadioButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(QColor(HeadingColor), 1, Qt::DotLine));
        // Trimming one pixel from the right and bottom keeps a one-pixel pen's rectangle inside
        // the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

SavedCampaignSlots::SavedCampaignSlots(Toolkit& tools, GameState& game, const QString& caption, const Colors& colors,
                                       const Action& action)
    : Screen(tools), lblCampaignTitle(NewLabel(this, QStringLiteral("lblCampaignTitle"), QStringLiteral("Campaign"))),
      lblDurationTitle(NewLabel(this, QStringLiteral("lblDurationTitle"), QStringLiteral("Duration"))),
      linTitleSelectionsDivider(NewLine(this, "linTitleSelectionsDivider", QFrame::HLine)),
      linCampaignDurationDivider(NewLine(this, "linCampaignDurationDivider", QFrame::VLine)),
      cmdCancel(Named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("cmdCancel"))),
      m_action(Named(new QPushButton(action.Caption, this), QLatin1String(action.Name))), m_game(game), m_colors(colors)
{
    setWindowTitle(caption);
    SetWindowFrame(WindowFrame::Dialog);
    ScreenLook::SetWindowColors(*this, colors.Background, colors.Row);
    setFont(ScreenLook::SerifFont(11));

    auto* group = new QButtonGroup(this);
    for (int i = 0; i < SlotCount; ++i) {
        optSelection[i] = Named(new SlotOption(this), Indexed("optSelection", i));
        group->addButton(optSelection[i], i);
        lblCampaign[i] = NewLabel(this, Indexed("lblCampaign", i));
        lblDuration[i] = NewLabel(this, Indexed("lblDuration", i));
    }
    // Slot 0 is checked before the first FillRows so that SelectedSlot and ColorRows find a
    // selected row from the start.
    optSelection[0]->setChecked(true);
    for (int i = 0; i < SlotCount; ++i) {
        lblCampaign[i]->installEventFilter(this);
        lblDuration[i]->installEventFilter(this);
    }
    for (QLabel* heading : {lblCampaignTitle, lblDurationTitle}) {
        heading->setFont(ScreenLook::SerifFont(12, true));
        ScreenLook::SetTextColor(*heading, HeadingColor);
    }
    // ColorRows and OrderTheKeyboard both read which option is checked, so they run after slot 0
    // is checked.
    LayOut();
    ColorRows();
    OrderTheKeyboard();

    // idToggled fires both for the option that loses its check and for the one that gains it, so
    // acting only when checked is true does the work once per change.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            ColorRows();
            KeepTabOnTheSelectedRow();
        }
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    SetKeys(m_action, EscapeKey::Closes);
}

void SavedCampaignSlots::LayOut()
{
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(10);
    rows->setVerticalSpacing(4);
    rows->addWidget(lblCampaignTitle, 0, 1);
    rows->addWidget(lblDurationTitle, 0, 3);
    rows->addWidget(linTitleSelectionsDivider, 1, 0, 1, 4);
    // Rows 0 and 1 hold the headings and the divider, so slot i goes on row i + 2. Column 2 is
    // left free for the vertical divider.
    for (int i = 0; i < SlotCount; ++i) {
        lblCampaign[i]->setMinimumWidth(CampaignWidth);
        lblDuration[i]->setMinimumWidth(DurationWidth);
        rows->addWidget(optSelection[i], i + 2, 0);
        rows->addWidget(lblCampaign[i], i + 2, 1);
        rows->addWidget(lblDuration[i], i + 2, 3);
    }
    rows->addWidget(linCampaignDurationDivider, 0, 2, SlotCount + 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_action, cmdCancel}) {
        button->setMinimumWidth(100);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* dialog = new QVBoxLayout(this);
    dialog->setContentsMargins(16, 12, 16, 12);
    dialog->setSpacing(12);
    dialog->addLayout(rows);
    dialog->addLayout(buttons);
    // The dialog is fixed at its layout's size and cannot be resized.
    dialog->setSizeConstraint(QLayout::SetFixedSize);
}

void SavedCampaignSlots::OrderTheKeyboard()
{
    // Tab runs through the options in slot order, then to the action button, then to Cancel.
    std::vector<QWidget*> order(std::begin(optSelection), std::end(optSelection));
    order.push_back(m_action);
    order.push_back(cmdCancel);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    KeepTabOnTheSelectedRow();
}

void SavedCampaignSlots::KeepTabOnTheSelectedRow()
{
    // Only the selected row is a stop of the Tab key.
    for (int i = 0; i < SlotCount; ++i)
        optSelection[i]->setFocusPolicy(optSelection[i]->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool SavedCampaignSlots::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < SlotCount; ++i) {
            if (watched == lblCampaign[i] || watched == lblDuration[i]) {
                // click() toggles the option and emits idToggled, so the rows are recolored.
                // Returning true keeps the press away from the label.
                optSelection[i]->click();
                optSelection[i]->setFocus(Qt::MouseFocusReason);
                return true;
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

void SavedCampaignSlots::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Only a show the program asks for moves focus to the selected row.
    if (!event->spontaneous())
        optSelection[SelectedSlot()]->setFocus();
}

void SavedCampaignSlots::FillRows(std::uint8_t slot)
{
    // The list is read from the folder on each call, so the rows show what is in the folder now.
    const SavedCampaignIndex index = ReadSavedCampaignIndex(Tools().ProgramFolder());
    for (int i = 0; i < SlotCount; ++i)
        ShowCaptions(static_cast<std::uint8_t>(i), index[static_cast<std::size_t>(i)]);
    // A slot number of SlotCount or more checks slot 0.
    optSelection[slot < SlotCount ? slot : 0]->setChecked(true);
    // setChecked on an option that is already checked emits no toggle, so the rows are recolored
    // here directly.
    ColorRows();
}

std::uint8_t SavedCampaignSlots::SelectedSlot() const
{
    for (int i = 0; i < SlotCount; ++i)
        if (optSelection[i]->isChecked())
            return static_cast<std::uint8_t>(i);
    // Returns 0 if no option is checked.
    return 0;
}

SavedCampaignIndex SavedCampaignSlots::RowCaptions() const
{
    // The captions are read back from the labels, so the result is what the rows show, not what
    // the files hold.
    SavedCampaignIndex index;
    for (int i = 0; i < SlotCount; ++i)
        index[static_cast<std::size_t>(i)] = {lblCampaign[i]->text(), lblDuration[i]->text()};
    return index;
}

void SavedCampaignSlots::ShowCaptions(std::uint8_t slot, const SlotCaptions& captions)
{
    // slot is not checked here; it must be below SlotCount.
    lblCampaign[slot]->setText(captions.CampaignCaption);
    lblDuration[slot]->setText(captions.DurationCaption);
}

void SavedCampaignSlots::ColorRows()
{
    for (int i = 0; i < SlotCount; ++i) {
        // Every row is reset to the row color first, so only the selected row stays white.
        ScreenLook::SetTextColor(*lblCampaign[i], m_colors.Row);
        ScreenLook::SetTextColor(*lblDuration[i], m_colors.Row);
    }
    const std::uint8_t selected = SelectedSlot();
    ScreenLook::SetTextColor(*lblCampaign[selected], SelectedRowColor);
    ScreenLook::SetTextColor(*lblDuration[selected], SelectedRowColor);
}
