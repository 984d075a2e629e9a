/*
 * Shows the options menu as a fixed-size column of four buttons of equal minimum size. Load and
 * Save each open their dialog modally and close the menu once it returns, whatever the dialog did.
 * Quit closes the menu only after a Yes to the quit question, leaving GameState::QuitRequested set
 * for the screen that opened the menu.
 */
#include "frontend/screens/frmGameOptions.h"

#include "campaign/GameState.h"
#include "campaign/screens/ScreenLook.h"
#include "frontend/screens/frmLoadCampaign.h"
#include "frontend/screens/frmSaveCampaign.h"
#include "toolkit/Controls.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Toolkit.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every button gets the same minimum of 180 by 34 pixels, so the column stays even however short a
// caption is.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = Named(new QPushButton(caption, parent), QLatin1String(name));
    button->setMinimumSize(180, 34);
    return button;
}

} // namespace

frmGameOptions::frmGameOptions(Toolkit& tools, GameState& game)
    : Screen(tools), cmdLoadCampaign(NewButton(this, "cmdLoadCampaign", QStringLiteral("&Load Campaign"))),
      cmdSaveCampaign(NewButton(this, "cmdSaveCampaign", QStringLiteral("&Save Campaign"))),
      cmdQuit(NewButton(this, "cmdQuit", QStringLiteral("&Quit"))),
      cmdCancel(NewButton(this, "cmdCancel", QStringLiteral("&Cancel"))), m_game(game)
{
    setWindowTitle(QStringLiteral("Game Options"));
    SetWindowFrame(WindowFrame::Dialog);
    SetKeys(nullptr, EscapeKey::Closes);
    ScreenLook::UseGameLook(*this);

    auto* buttons = new QVBoxLayout(this);
    buttons->setContentsMargins(24, 20, 24, 20);
    buttons->setSpacing(10);
    for (QPushButton* button : {cmdLoadCampaign, cmdSaveCampaign, cmdQuit, cmdCancel})
        buttons->addWidget(button);
    buttons->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdLoadCampaign, &QPushButton::clicked, this, [this] { cmdLoadCampaign_Click(); });
    connect(cmdSaveCampaign, &QPushButton::clicked, this, [this] { cmdSaveCampaign_Click(); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { cmdQuit_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmGameOptions::Form_Load()
{
    // Cleared on each load, so a Yes given on an earlier opening of the menu does not carry over
    // to this one.
    m_game.QuitRequested = false;
}

void frmGameOptions::cmdLoadCampaign_Click()
{
    // The menu closes after the dialog returns, whether or not a campaign was loaded.
    Tools().Screens().ShowModal<frmLoadCampaign>();
    close();
}

void frmGameOptions::cmdSaveCampaign_Click()
{
    Tools().Screens().ShowModal<frmSaveCampaign>();
    close();
}

void frmGameOptions::cmdQuit_Click()
{
    // A No leaves the menu open and QuitRequested false.
    if (!QuitQuestion(Tools().Answerer(), this))
        return;
    m_game.QuitRequested = true;
    close();
}
