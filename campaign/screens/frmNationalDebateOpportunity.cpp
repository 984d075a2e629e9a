/*
 * Lets both candidates accept or decline a national debate on a topic picked when the screen
 * loads, then applies both answers at once. Form_Load gets a topic number from
 * NationalDebateOpportunityLoad and shows its name. Proceed passes the topic and the two Accept
 * states to NationalDebateProceed. Form_QueryUnload holds the window open until Proceed has set
 * m_Proceeded, and Form_Unload calls EventScreenUnload. Candidate Comparison opens a modal screen
 * on top without changing any answer.
 */
#include "campaign/screens/frmNationalDebateOpportunity.h"

#include "assets/Pictures.h"
#include "campaign/EventRoll.h"
#include "campaign/NationalDebateOpportunity.h"
#include "campaign/screens/CampaignScreenParts.h"
#include "campaign/screens/ScreenLook.h"
#include "campaign/screens/frmCandidateComparison.h"
#include "toolkit/Controls.h"
#include "toolkit/ScreenPicture.h"
#include "toolkit/Toolkit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ScreenLook;
using CampaignScreenParts::Button;
using CampaignScreenParts::Frame;
using CampaignScreenParts::FrameBody;

namespace {
constexpr int PictureScale = 2;

// A radio button whose caption colour is set to ValueText through its palette, matching the
// screen's other text.
QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = Named(new QRadioButton(caption, parent), name);
    QPalette palette = option->palette();
    palette.setColor(QPalette::WindowText, ValueText);
    option->setPalette(palette);
    return option;
}

// A candidate's frame, a group of its own: Accept (chosen at first) above
// Decline.
struct AnswerFrame {
    QGroupBox* Frame;
    QRadioButton* Accept;
    QRadioButton* Decline;
};

// Each frame gets its own body widget as the buttons' parent. Radio buttons exclude only their
// siblings, so each candidate's Accept and Decline form one group, apart from the other
// candidate's. Names join the prefix to the word, so "optDemocratic" with "Accept" gives
// "optDemocraticAccept".
AnswerFrame MakeAnswerFrame(QWidget* parent, const QString& name, const QString& title, const QString& prefix,
                            const QString& acceptCaption, const QString& declineCaption)
{
    QGroupBox* frame = CampaignScreenParts::Frame(parent, name, title);
    QWidget* body = FrameBody(frame);
    QRadioButton* accept = Option(body, prefix + QStringLiteral("Accept"), acceptCaption);
    QRadioButton* decline = Option(body, prefix + QStringLiteral("Decline"), declineCaption);
    // Accept starts checked, so a candidate left untouched is sent to Proceed as accepting.
    accept->setChecked(true);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(accept);
    layout->addWidget(decline);
    return {frame, accept, decline};
}
} // namespace

// Widgets are made in the body, in an order where the response frame exists before the candidate
// frames placed inside it.
frmNationalDebateOpportunity::frmNationalDebateOpportunity(Toolkit& tools, GameState& game)
    : Screen(tools), m_game(game)
{
    // No close box: the offer is answered through Proceed.
    SetWindowFrame(WindowFrame::DialogWithoutBoxes);
    setWindowTitle(QStringLiteral("National Debate Opportunity"));
    SetWindowColors(*this, Pictures::BackdropNavy, ValueText);
    setFont(SerifFont(CampaignScreenParts::TextPoints));

    lblNationalDebateOpportunity =
        NewLabel(this, QStringLiteral("lblNationalDebateOpportunity"), QStringLiteral("National Debate Opportunity"));
    lblNationalDebateOpportunity->setFont(SerifFont(24, true));
    lblNationalDebateOpportunity->setAlignment(Qt::AlignCenter);
    SetTextColor(*lblNationalDebateOpportunity, FrameTitle);
    picNationalDebateImage = Named(NewPictureBox(this, Pictures::NationalDebateOffer, PictureScale),
                                   QStringLiteral("picNationalDebateImage"));
    // Form_Load replaces this caption with the loaded topic's name.
    lblTopic = NewLabel(this, QStringLiteral("lblTopic"), QStringLiteral("Topic: Unemployment"));
    lblTopic->setFont(SerifFont(20, true));
    lblTopic->setAlignment(Qt::AlignCenter);

    fraResponse = Frame(this, QStringLiteral("fraResponse"), QStringLiteral("Response"));
    QWidget* response = FrameBody(fraResponse);
    // The two candidates' captions underline different letters, so Alt with A, D, C or E each
    // reaches one distinct button.
    const AnswerFrame democrat =
        MakeAnswerFrame(response, QStringLiteral("fraDemocraticCandidate"), QStringLiteral("Democratic Candidate"),
                        QStringLiteral("optDemocratic"), QStringLiteral("&Accept"), QStringLiteral("&Decline"));
    const AnswerFrame republican =
        MakeAnswerFrame(response, QStringLiteral("fraRepublicanCandidate"), QStringLiteral("Republican Candidate"),
                        QStringLiteral("optRepublican"), QStringLiteral("A&ccept"), QStringLiteral("D&ecline"));
    fraDemocraticCandidate = democrat.Frame;
    optDemocraticAccept = democrat.Accept;
    optDemocraticDecline = democrat.Decline;
    fraRepublicanCandidate = republican.Frame;
    optRepublicanAccept = republican.Accept;
    optRepublicanDecline = republican.Decline;
    auto* answers = new QHBoxLayout(response);
    answers->setContentsMargins(0, 0, 0, 0);
    answers->addWidget(fraDemocraticCandidate);
    answers->addSpacing(12);
    answers->addWidget(fraRepublicanCandidate);

    cmdCandidateComparison =
        Button(this, QStringLiteral("cmdCandidateComparison"), QStringLiteral("Ca&ndidate Comparison"));
    cmdProceed = Button(this, QStringLiteral("cmdProceed"), QStringLiteral("&Proceed"));
    SetKeys(cmdProceed, EscapeKey::Ignored);
    // Both buttons share a 180-pixel minimum width so the centred pair stays even.
    for (QPushButton* button : {cmdCandidateComparison, cmdProceed})
        button->setMinimumWidth(180);
    connect(cmdCandidateComparison, &QPushButton::clicked, this, [this] { cmdCandidateComparison_Click(); });
    connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });

    auto* side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(lblTopic);
    side->addStretch(1);
    side->addWidget(fraResponse);

    auto* body = new QHBoxLayout;
    body->addWidget(picNationalDebateImage, 0, Qt::AlignTop);
    body->addSpacing(16);
    body->addLayout(side);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCandidateComparison);
    buttons->addSpacing(16);
    buttons->addWidget(cmdProceed);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNationalDebateOpportunity);
    layout->addLayout(body);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    layout->setContentsMargins(20, 12, 20, 16);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmNationalDebateOpportunity::Form_Load()
{
    m_DebateTopic = NationalDebateOpportunityLoad(m_game);
    // Topic numbers count from 1: topic 1 shows entry 0 of NationalDebateTopicNames, and any
    // number outside the list makes at() throw std::out_of_range.
    lblTopic->setText(NationalDebateTopicNames.at(static_cast<std::size_t>(m_DebateTopic - 1)));
}

void frmNationalDebateOpportunity::Form_QueryUnload(bool& Cancel)
{
    // Proceed is the only way out: the answers must be applied and charged.
    if (!m_Proceeded)
        Cancel = true;
}

void frmNationalDebateOpportunity::Form_Unload(bool& /*Cancel*/)
{
    // Form_QueryUnload blocks every unload before Proceed, so the game state reaching
    // EventScreenUnload already holds the applied answers.
    EventScreenUnload(m_game);
}

void frmNationalDebateOpportunity::cmdCandidateComparison_Click()
{
    // The comparison is modal, so this screen waits underneath and its radio choices are kept.
    Tools().Screens().ShowModal<frmCandidateComparison>();
}

void frmNationalDebateOpportunity::cmdProceed_Click()
{
    // The answers are read only now, so any change made before Proceed counts.
    NationalDebateProceed(m_game, m_DebateTopic, optDemocraticAccept->isChecked(), optRepublicanAccept->isChecked());
    // Set after the answers are applied but before close(), which Form_QueryUnload would otherwise
    // cancel.
    m_Proceeded = true;
    close();
}
