#include "frontend/screens/frmSaveCampaign.h"

#include "campaign/GameState.h"
#include "campaign/screens/frmCampaign.h"
#include "frontend/modSavedCampaign.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/Toolkit.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

frmSaveCampaign::frmSaveCampaign(Toolkit& tools, GameState& game)
    : SavedCampaignSlots(tools, game, QStringLiteral("Save Campaign"), {qRgb(0, 0, 128), qRgb(128, 128, 255)},
                         {"cmdSave", QStringLiteral("&Save")}),
      cmdSave(ActionButton())
{
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
}

void frmSaveCampaign::Form_Load()
{
    FillRows(Game().LastSavedSlot);
}

void frmSaveCampaign::cmdSave_Click()
{
    const std::uint8_t slot = SelectedSlot();
    // The file decides, not only the row: a damaged list shows a saved slot
    // empty.
    const bool used =
        !lblCampaign[slot]->text().trimmed().isEmpty() || SavedCampaignFileExists(Tools().ProgramFolder(), slot);
    if (used && !AskYesNo(Tools().Answerer(), this, QStringLiteral("Replace previously saved campaign?"),
                          QStringLiteral("Save"), MessageAnswer::Yes)) {
        close();
        return;
    }
    SetHourglass(true);
    WeeklyJournal journal;
    const frmCampaign& campaign = Tools().Screens().Load<frmCampaign>();
    for (int day = 0; day < JournalDays; ++day)
        journal[static_cast<std::size_t>(day)] = campaign.lblDayOfWeekAction[day]->text();
    SavedCampaignIndex index = RowCaptions();
    const DataFileWriteResult saved = SaveCampaign(Tools().ProgramFolder(), Game(), journal, slot, index);
    ShowCaptions(slot, index[slot]);
    SetHourglass(false);
    // The campaign goes on either way; the player is told, so nobody counts
    // on a save that is not there.
    if (!saved)
        ShowMessage(
            Tools().Answerer(), this,
            QStringLiteral("The campaign could not be saved: QOR cannot write its files into the folder\n%1\n(%2)")
                .arg(QDir::toNativeSeparators(Tools().ProgramFolder()), saved.Error),
            QStringLiteral("Save"));
    close();
}
