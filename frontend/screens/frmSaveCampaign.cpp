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
    const QString& folder = Tools().ProgramFolder();
    for (;;) {
        // The file decides, not only the row: a damaged list shows a saved
        // slot empty. What is seen here is what the save may replace.
        const SavedSlotLook seen = LookAtSavedSlot(folder, slot);
        const bool used = !lblCampaign[slot]->text().trimmed().isEmpty() || seen.Used;
        if (used && !AskYesNo(Tools().Answerer(), this, QStringLiteral("Replace previously saved campaign?"),
                              QStringLiteral("Save"), MessageAnswer::Yes))
            break;
        SetHourglass(true);
        WeeklyJournal journal;
        const frmCampaign& campaign = Tools().Screens().Load<frmCampaign>();
        for (int day = 0; day < JournalDays; ++day)
            journal[static_cast<std::size_t>(day)] = campaign.lblDayOfWeekAction[day]->text();
        SavedCampaignIndex index = RowCaptions();
        const SaveCampaignResult saved = SaveCampaign(folder, Game(), journal, slot, seen, index);
        SetHourglass(false);
        if (saved.Outcome == SaveOutcome::SlotTaken) {
            // Another copy of the game has just saved there: its campaign is
            // now what a save would replace, so the row shows it and the
            // player is asked again.
            ShowCaptions(slot, ReadSavedCampaignIndex(folder)[slot]);
            continue;
        }
        ShowCaptions(slot, index[slot]);
        // The campaign goes on either way; the player is told, so nobody
        // counts on a save that is not there.
        if (!saved)
            ShowMessage(Tools().Answerer(), this,
                        saved.Outcome == SaveOutcome::FolderBusy
                            ? QStringLiteral("The campaign was not saved:\nanother copy of QOR was writing into the "
                                             "folder\n%1\nNothing was written. Save again once it is done.")
                                  .arg(QDir::toNativeSeparators(folder))
                            : QStringLiteral("The campaign could not be saved: QOR cannot write its files into the "
                                             "folder\n%1\n(%2)")
                                  .arg(QDir::toNativeSeparators(folder), saved.Error),
                        QStringLiteral("Save"));
        break;
    }
    close();
}
