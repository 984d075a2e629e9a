#include "campaign/screens/CandidateFrame.h"

#include "campaign/screens/ScreenLook.h"
#include "model/DataFileText.h"
#include "model/clsCandidate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVBoxLayout>
#include <QValidator>

namespace {

constexpr QRgb ValueColor = qRgb(224, 224, 224);
constexpr QRgb IssueTitleColor = qRgb(128, 255, 255);
constexpr int NameBoxLength = clsCandidate::MaximumNameLength;
constexpr QRgb FocusColor = qRgb(255, 255, 192);

const char* const ProfessionItems[] = {"Dr.", "Jdg.", "Gen.", "Gov.", "Lwr.", "Rev.", "Sen."};
const char* const IssueTitles[CandidateFrameControls::IssueCount] = {"Unemployment", "Taxes", "National Debt",
                                                                     "Drug War", "Education"};

// Takes only the characters a saved campaign and a chart give back as they
// were, typed or pasted, so a name never changes behind the player's back.
class StorableNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (const QChar c : std::as_const(input))
            if (!CanStoreInDataFile(c.unicode()))
                return Invalid;
        return Acceptable;
    }
};

QLabel* MakeBoldLabel(const QString& text, QRgb color, QWidget* parent)
{
    QLabel* label = MakeColoredLabel(text, color, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Qt's scroll bars invert their arrow keys (they are built for vertical use
// and take no focus by default). These take the focus, so their keys work as
// on any horizontal bar: left, up and Page Up lower it; right, down and Page
// Down raise it.
class IssueScrollBar : public QScrollBar {
public:
    explicit IssueScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
        }
        event->accept();
    }
};

// Only the two arrow buttons show: the bar is as wide as two of them.
QScrollBar* MakeIssueBar(QWidget* parent)
{
    auto* bar = new IssueScrollBar(parent);
    bar->setRange(0, 10);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(0);
    bar->setFocusPolicy(Qt::StrongFocus);
    const int extent = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    bar->setFixedSize(2 * extent, extent);
    return bar;
}

// A thin ring around a control while it has the keyboard focus: the style
// draws no focus on a drop-down list or on a scroll bar this small.
class FocusRing : public QWidget {
public:
    FocusRing(QWidget* control, QWidget* parent) : QWidget(parent), m_control(control)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(3, 3, 3, 3);
        layout->addWidget(control);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            update();
        }
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent* /*event*/) override
    {
        if (!m_control->hasFocus()) {
            return;
        }
        QPainter painter(this);
        painter.setPen(QPen(QColor(FocusColor), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QWidget* m_control;
};

void ReserveWidth(QLabel* label, const QString& widest)
{
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
}

} // namespace

CaptionColorFrame::CaptionColorFrame(const QString& caption, QRgb captionColor, QWidget* parent)
    : QGroupBox(caption, parent), m_captionColor(captionColor)
{
    ScreenLook::UseLineFrame(*this);
}

void CaptionColorFrame::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Styles take the caption's colour from one or the other.
    option.textColor = QColor(m_captionColor);
    option.palette.setColor(QPalette::WindowText, QColor(m_captionColor));
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

QLabel* MakeColoredLabel(const QString& text, QRgb color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(color));
    label->setPalette(palette);
    return label;
}

CandidateFrameControls BuildCandidateFrame(QWidget* parent, const QString& caption, QRgb captionColor)
{
    CandidateFrameControls c;
    c.Frame = new CaptionColorFrame(caption, captionColor, parent);

    c.Profession = new QComboBox(c.Frame);
    for (const char* item : ProfessionItems) {
        c.Profession->addItem(QString::fromLatin1(item));
    }
    // A combo box selects its first item by itself; this one starts empty.
    c.Profession->setCurrentIndex(-1);
    c.Name = new QLineEdit(QStringLiteral("Your Name Here"), c.Frame);
    c.Name->setMaxLength(NameBoxLength);
    c.Name->setValidator(new StorableNameValidator(c.Name));
    // Twenty of the widest letters show whole, with the box's frame and margins.
    c.Name->setMinimumWidth(c.Name->fontMetrics().horizontalAdvance(QString(NameBoxLength, QLatin1Char('W'))) + 12);

    c.UnpopularityTitle = MakeBoldLabel(QStringLiteral("Unpopularity:"), qRgb(255, 192, 255), c.Frame);
    c.Unpopularity = MakeBoldLabel(QStringLiteral("100%"), ValueColor, c.Frame);
    ReserveWidth(c.Unpopularity, QStringLiteral("100%"));

    c.Issues = new CaptionColorFrame(QStringLiteral("Issues"), qRgb(255, 192, 192), c.Frame);
    auto* issueRows = new QGridLayout(c.Issues);
    issueRows->setHorizontalSpacing(10);
    issueRows->setVerticalSpacing(8);
    for (int i = 0; i < CandidateFrameControls::IssueCount; ++i) {
        c.IssueBars[i] = MakeIssueBar(c.Issues);
        c.IssueValues[i] = MakeColoredLabel(QStringLiteral("10"), ValueColor, c.Issues);
        c.IssueValues[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ReserveWidth(c.IssueValues[i], QStringLiteral("10"));
        c.IssueTitles[i] = MakeColoredLabel(QString::fromLatin1(IssueTitles[i]), IssueTitleColor, c.Issues);
        issueRows->addWidget(new FocusRing(c.IssueBars[i], c.Issues), i, 0);
        issueRows->addWidget(c.IssueValues[i], i, 1);
        issueRows->addWidget(c.IssueTitles[i], i, 2);
    }
    issueRows->setColumnStretch(2, 1);

    c.TotalIssuePointsTitle = MakeColoredLabel(QStringLiteral("Total Issue Points:"), qRgb(192, 192, 255), c.Frame);
    c.TotalIssuePoints = MakeColoredLabel(QStringLiteral("10"), ValueColor, c.Frame);
    c.TotalIssuePoints->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ReserveWidth(c.TotalIssuePoints, QStringLiteral("32"));
    c.Of32 = MakeColoredLabel(QStringLiteral("of 32"), qRgb(255, 224, 192), c.Frame);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new FocusRing(c.Profession, c.Frame));
    nameRow->addWidget(c.Name, 1);
    auto* unpopularityRow = new QHBoxLayout;
    unpopularityRow->addWidget(c.UnpopularityTitle);
    unpopularityRow->addWidget(c.Unpopularity);
    unpopularityRow->addStretch(1);
    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(c.TotalIssuePointsTitle);
    totalRow->addWidget(c.TotalIssuePoints);
    totalRow->addWidget(c.Of32);
    totalRow->addStretch(1);

    auto* column = new QVBoxLayout(c.Frame);
    column->setSpacing(18);
    column->addLayout(nameRow);
    column->addLayout(unpopularityRow);
    column->addWidget(c.Issues);
    column->addLayout(totalRow);
    column->addStretch(1);
    return c;
}
