/*
 * Loads a saved campaign from the slot row the player selects, using the shared slot rows in dark
 * red. A load confirmed over a running campaign first reads the slot's file. Only a successful
 * read is applied to GameState and copied into the campaign screen's journal labels, and then the
 * dialog closes.
 */
#include "frontend/screens/frmLoadCampaign.h"

#include "campaign/GameState.h"
#include "campaign/screens/frmCampaign.h"
#include "frontend/modSavedCampaign.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Toolkit.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

frmLoadCampaign::frmLoadCampaign(Toolkit& tools, GameState& game)
    : SavedCampaignSlots(tools, game, QStringLiteral("Load Campaign"), {qRgb(64, 0, 0), qRgb(192, 0, 0)},
                         {"cmdLoad", QStringLiteral("&Load")}),
      cmdLoad(ActionButton())
{
    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
}

void frmLoadCampaign::Form_Load()
{
    FillRows(Game().LastLoadedSlot);
    // Cleared on every opening, so the screen that opened this dialog can read the flag after it
    // closes without seeing an earlier load.
    Game().CampaignLoaded = false;
}

void frmLoadCampaign::cmdLoad_Click()
{
    GameState& game = Game();
    const std::uint8_t slot = SelectedSlot();
    if (game.CampaignInProgress &&
        !AskYesNo(Tools().Answerer(), this, QStringLiteral("Load over the Campaign that is taking place?"),
                  QStringLiteral("Load"), MessageAnswer::Yes)) {
        // A refusal closes the dialog rather than leaving it open, with nothing loaded.
        close();
        return;
    }
    SetHourglass(true);
    const auto saved = ReadSavedCampaign(Tools().ProgramFolder(), slot);
    if (!saved) {
        // The hourglass goes off before the message. The dialog stays open so that another slot
        // can be picked.
        SetHourglass(false);
        // A slot never saved into has neither captions nor a file: it is
        // empty, not damaged.
        const bool empty =
            lblCampaign[slot]->text().trimmed().isEmpty() && !SavedCampaignFileExists(Tools().ProgramFolder(), slot);
        ShowMessage(Tools().Answerer(), this,
                    empty ? QStringLiteral("This slot is empty: no campaign has been saved in it.")
                          : QStringLiteral("This campaign cannot be loaded: its file %1 is missing or damaged.")
                                .arg(QFileInfo(SavedCampaignPath(Tools().ProgramFolder(), slot)).fileName()),
                    QStringLiteral("Load"));
        return;
    }
    ApplySavedCampaign(game, *saved, slot);
    // Touching the journal loads the campaign screen when it is not open yet.
    frmCampaign& campaign = Tools().Screens().Load<frmCampaign>();
    // Day d of the saved journal goes into the label of day d, day 0 first.
    for (int day = 0; day < JournalDays; ++day)
        campaign.lblDayOfWeekAction[day]->setText(saved->Journal[static_cast<std::size_t>(day)]);
    SetHourglass(false);
    close();
}
