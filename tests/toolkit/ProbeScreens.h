#pragma once

#include "tests/support/QtPrinters.h"
#include "tests/support/TestToolkit.h"
#include "toolkit/Screen.h"
#include "toolkit/ScreenRegistry.h"
#include "toolkit/ScreenTimer.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <map>

class ProbeScreen;

// What a probe screen does at each step, on top of writing it down.
struct ProbeScript {
    std::function<void(ProbeScreen&)> Load;
    std::function<void(ProbeScreen&)> Activate;
    std::function<void(ProbeScreen&, bool& cancel)> QueryUnload;
    std::function<void(ProbeScreen&, bool& cancel)> Unload;
    // What the window is to the window manager.
    WindowFrame Frame = WindowFrame::MainWindow;
};

// A small screen that writes every step it runs into a journal shared by the
// test ("MainProbe.Load", "DialogProbe.Activate", ...).
class ProbeScreen : public Screen {
    Q_OBJECT

public:
    ProbeScreen(Toolkit& tools, QStringList& journal, const ProbeScript& script)
        : Screen(tools), txtCaption(new QLineEdit(QStringLiteral("design"), this)),
          cmdAction(new QPushButton(QStringLiteral("&Action"), this)), tmrTick(new ScreenTimer(*this, 1, false)),
          m_journal(journal), m_script(script)
    {
        SetWindowFrame(script.Frame);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(txtCaption);
        layout->addWidget(cmdAction);
        connect(cmdAction, &QPushButton::clicked, this, [this] { ++Clicks; });
    }

    void Form_Activate() override
    {
        Record("Activate");
        if (m_script.Activate) {
            m_script.Activate(*this);
        }
    }

    void Record(const QString& step) { m_journal << QString::fromLatin1(metaObject()->className()) + '.' + step; }

    // Closes from the event loop, as a player's click or a timer would.
    void CloseSoon()
    {
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    }

    QLineEdit* txtCaption;
    QPushButton* cmdAction;
    ScreenTimer* tmrTick;
    int Clicks = 0;
    int Paints = 0;      // paint steps run
    int PaintEvents = 0; // times the window was really painted

protected:
    void Form_Load() override
    {
        Record(isVisible() ? QStringLiteral("Load(visible)") : QStringLiteral("Load"));
        if (m_script.Load) {
            m_script.Load(*this);
        }
    }
    void Form_Paint() override { ++Paints; }
    void paintEvent(QPaintEvent* event) override
    {
        ++PaintEvents;
        Screen::paintEvent(event);
    }
    void Form_QueryUnload(bool& cancel) override
    {
        Record("QueryUnload");
        if (m_script.QueryUnload) {
            m_script.QueryUnload(*this, cancel);
        }
    }
    void Form_Unload(bool& cancel) override
    {
        Record("Unload");
        if (m_script.Unload) {
            m_script.Unload(*this, cancel);
        }
    }

private:
    QStringList& m_journal;
    const ProbeScript& m_script;
};

class MainProbe : public ProbeScreen {
    Q_OBJECT
public:
    using ProbeScreen::ProbeScreen;
};
class SideProbe : public ProbeScreen {
    Q_OBJECT
public:
    using ProbeScreen::ProbeScreen;
};
class DialogProbe : public ProbeScreen {
    Q_OBJECT
public:
    using ProbeScreen::ProbeScreen;
};
class InnerDialogProbe : public ProbeScreen {
    Q_OBJECT
public:
    using ProbeScreen::ProbeScreen;
};

// The four probes registered on a test toolkit, with a script each.
class ProbeFixture : public ::testing::Test {
protected:
    ProbeFixture()
    {
        Register<MainProbe>();
        Register<SideProbe>();
        Register<DialogProbe>();
        Register<InnerDialogProbe>();
    }

    ScreenRegistry& Screens() { return T.Tools.Screens(); }

    template <class S> ProbeScript& Script() { return Scripts[ScreenRegistry::NameOf<S>()]; }

    // Runs what the event loop has queued, deferred deletes included. Window
    // system events can post further events and those post again, so a few
    // rounds.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList Journal;
    std::map<QString, ProbeScript> Scripts;
    TestToolkit T;

private:
    template <class S> void Register()
    {
        ProbeScript& script = Script<S>();
        Screens().Register<S>([this, &script] { return new S(T.Tools, Journal, script); });
    }
};
