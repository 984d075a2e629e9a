#pragma once

#include "app/AllScreens.h"
#include "campaign/GameState.h"
#include "campaign/RandomSource.h"
#include "campaign/UiPort.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestToolkit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

// Every screen of the game registered on a test toolkit, over a game of its
// own whose random source is of the test's choosing (scripted, or seeded for
// a whole count). Screens go before the game they use.
template <class Random> struct GameOnScreens {
    template <class... Args> explicit GameOnScreens(Args&&... args) : Rnd(std::forward<Args>(args)...)
    {
        RegisterAllScreens(T.Tools, Game);
    }

    ScreenRegistry& Screens() { return T.Tools.Screens(); }

    Random Rnd;
    NullUiPort Ui;
    GameState Game{Rnd, Ui};
    TestToolkit T;
};

// Runs what the event loop has queued (activations, shows, closes), deferred
// deletes included. Events can post further events, so a few rounds.
inline void Settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The text a named control shows: a label's or a button's text, a frame's
// title. Fails the test when the screen has no such control.
inline QString ControlText(const QWidget& screen, const QString& name)
{
    const auto* control = screen.findChild<const QWidget*>(name);
    if (!control) {
        ADD_FAILURE() << "no control named " << name.toStdString();
        return QString();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return QString();
}
