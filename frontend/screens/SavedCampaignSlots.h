#pragma once

#include "frontend/SavedCampaignIndex.h"
#include "toolkit/Screen.h"

#include <QColor>
#include <cstdint>

class GameState;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// What the save and load dialogs share: the ten slot rows under their
// headings, each an option, the slot's campaign caption and its duration
// caption; the row selected stands out in white. The rows are filled from
// the slot list when the dialog loads and are the only copy of it while the
// dialog is open.
class SavedCampaignSlots : public Screen {
    Q_OBJECT

public:
    // The dialog's colours: its background and the text of rows not selected.
    struct Colors {
        QRgb Background;
        QRgb Row;
    };

    QLabel* const lblCampaignTitle;
    QLabel* const lblDurationTitle;
    QRadioButton* optSelection[SlotCount]{};
    QLabel* lblCampaign[SlotCount]{};
    QLabel* lblDuration[SlotCount]{};
    QFrame* const linTitleSelectionsDivider;
    QFrame* const linCampaignDurationDivider;
    QPushButton* const cmdCancel;

protected:
    // The dialog's own button (cmdSave, cmdLoad) goes before Cancel.
    struct Action {
        const char* Name;
        QString Caption;
    };
    SavedCampaignSlots(Toolkit& tools, GameState& game, const QString& caption, const Colors& colors,
                       const Action& action);

    QPushButton* ActionButton() const { return m_action; }

    // Reads the slot list into the rows and selects the row of `slot`.
    void FillRows(std::uint8_t slot);
    // The first selected row from the top; slot 0 when none is.
    std::uint8_t SelectedSlot() const;
    // The captions the rows show, row 0 first.
    SavedCampaignIndex RowCaptions() const;
    void ShowCaptions(std::uint8_t slot, const SlotCaptions& captions);

    GameState& Game() const { return m_game; }

    // A press anywhere on a row's captions selects the row.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The dialog opens with the focus on the selected row.
    void showEvent(QShowEvent* event) override;

private:
    void LayOut();
    // The rows are one stop of the Tab key, at the selected row, and the
    // arrow keys move between them; then the dialog's button, then Cancel.
    void OrderTheKeyboard();
    void KeepTabOnTheSelectedRow();
    // Every row in the dialog's colour, then the selected one in white.
    void ColorRows();

    QPushButton* const m_action;
    GameState& m_game;
    const Colors m_colors;
};
