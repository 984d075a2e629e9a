#pragma once

#include <QGroupBox>
#include <QRgb>
#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

// A frame whose caption has a colour of its own, while the controls inside
// keep the standard colours.
class CaptionColorFrame : public QGroupBox {
public:
    CaptionColorFrame(const QString& caption, QRgb captionColor, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb m_captionColor;
};

// The controls of one candidate's frame on the set-up screen. Both parties'
// frames are alike; the screen gives each control its party's name.
struct CandidateFrameControls {
    static constexpr int IssueCount = 5;

    CaptionColorFrame* Frame = nullptr;
    QComboBox* Profession = nullptr;
    QLineEdit* Name = nullptr;
    QLabel* UnpopularityTitle = nullptr;
    QLabel* Unpopularity = nullptr;
    CaptionColorFrame* Issues = nullptr;
    // In issue-number order, from the top.
    std::array<QScrollBar*, IssueCount> IssueBars{};
    std::array<QLabel*, IssueCount> IssueValues{};
    std::array<QLabel*, IssueCount> IssueTitles{};
    QLabel* TotalIssuePointsTitle = nullptr;
    QLabel* TotalIssuePoints = nullptr;
    QLabel* Of32 = nullptr;
};

// Builds a candidate frame with its design-time contents: no profession
// chosen, the name box at "Your Name Here", every bar at 0 and placeholder
// numbers in the value, total and unpopularity labels.
CandidateFrameControls BuildCandidateFrame(QWidget* parent, const QString& caption, QRgb captionColor);

// A label in the given colour, with a transparent background.
QLabel* MakeColoredLabel(const QString& text, QRgb color, QWidget* parent);
