#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include <memory>

// A control's change event, connected so that it runs the same way whether the
// player or the program made the change: at once and nested, before the
// setter returns (setCurrentRow, setCurrentIndex, setChecked, setValue,
// setText), and only on a real change: setting the value a control already
// holds runs nothing. Connect change handlers with these functions only; the
// signal each uses is the one with exactly that behaviour:
//
//   control        signal                 code that raises it
//   QListWidget    currentRowChanged      setCurrentRow
//   QComboBox      currentIndexChanged    setCurrentIndex
//   QRadioButton   toggled, on true only  setChecked(true)
//   QScrollBar     valueChanged           setValue (clamped into range first)
//   QLineEdit      textChanged            setText
//
// Not activated / textEdited / sliderMoved: those come from the player only.

template <class Handler> void OnChange(QListWidget* list, Handler handler)
{
    QObject::connect(list, &QListWidget::currentRowChanged, list, [handler](int) { handler(); });
}

template <class Handler> void OnChange(QComboBox* combo, Handler handler)
{
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [handler](int) { handler(); });
}

// A drop-down list's click: as OnChange, and also when the player chooses the
// item it already shows. Qt reports the player's choice of another item twice
// in a row (currentIndexChanged, then activated); the second report of that
// one choice runs nothing.
template <class Handler> void OnChoose(QComboBox* combo, Handler handler)
{
    auto justChanged = std::make_shared<bool>(false);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo, handler, justChanged](int) {
        *justChanged = true;
        QMetaObject::invokeMethod(
            combo, [justChanged] { *justChanged = false; }, Qt::QueuedConnection);
        handler();
    });
    QObject::connect(combo, &QComboBox::activated, combo, [handler, justChanged](int) {
        if (*justChanged) {
            *justChanged = false;
            return;
        }
        handler();
    });
}

// Runs when the option becomes the selected one of its group, not when it is
// cleared because another one was selected.
template <class Handler> void OnChange(QRadioButton* option, Handler handler)
{
    QObject::connect(option, &QRadioButton::toggled, option, [handler](bool checked) {
        if (checked) {
            handler();
        }
    });
}

template <class Handler> void OnChange(QScrollBar* bar, Handler handler)
{
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [handler](int) { handler(); });
}

template <class Handler> void OnChange(QLineEdit* box, Handler handler)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [handler](const QString&) { handler(); });
}
