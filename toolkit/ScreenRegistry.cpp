#include "toolkit/ScreenRegistry.h"

#include "toolkit/Pause.h"
#include "toolkit/ScreenKeys.h"

#include <QApplication>
#include <QEventLoop>
#include <QLayout>
#include <QScreen>
#include <QWindow>

#include <algorithm>

ScreenRegistry::ScreenRegistry(const Pauser& pauser) : m_pauser(pauser)
{
    // Enter and Escape on every screen, for as long as there are screens.
    new ScreenKeys(this);
    // Installed after the keys' filter, so it runs first and sees every press,
    // even an Enter or Escape that the keys' filter then stops.
    QCoreApplication::instance()->installEventFilter(this);
}

ScreenRegistry::~ScreenRegistry()
{
    for (const QPointer<Screen>& screen : std::as_const(m_loaded)) {
        delete screen.data();
    }
    for (const QPointer<Screen>& screen : m_closed) {
        delete screen.data();
    }
}

void ScreenRegistry::Register(const QString& name, Factory make)
{
    Q_ASSERT_X(!m_factories.contains(name), "ScreenRegistry::Register", "screen registered twice");
    m_factories.insert(name, std::move(make));
}

Screen& ScreenRegistry::Load(const QString& name)
{
    if (Screen* loaded = m_loaded.value(name)) {
        return *loaded;
    }
    const auto factory = m_factories.constFind(name);
    Q_ASSERT_X(factory != m_factories.cend(), "ScreenRegistry::Load", "screen not registered");
    Screen* screen = (*factory)();
    // Known before Form_Load runs, so a load step that reaches its own screen
    // through the registry finds it instead of building a second one.
    m_loaded.insert(name, screen);
    connect(screen, &Screen::Unloaded, this, [this, screen] { Forget(*screen); });
    screen->RunLoad();
    return *screen;
}

bool ScreenRegistry::IsLoaded(const QString& name) const
{
    return !m_loaded.value(name).isNull();
}

QStringList ScreenRegistry::Names() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

void ScreenRegistry::Show(const QString& name, Standing standing)
{
    Screen& screen = Load(name);
    if (screen.IsUnloaded()) {
        return;
    }
    screen.AboutToShow();
    Screen* owner = OwnerFor(screen);
    if (!screen.isVisible()) {
        screen.m_owner = owner;
        // A dialog beside its owner still stays above it; a main window
        // stands on its own.
        if (standing == Standing::AboveOwner && screen.m_frame != WindowFrame::MainWindow) {
            KeepAbove(screen, owner);
        }
    }
    PlaceOnFirstShow(screen, owner);
    // A window asked for again comes back as the player left it, but never
    // minimised.
    if (screen.isMinimized()) {
        screen.setWindowState(screen.windowState() & ~Qt::WindowMinimized);
    }
    screen.show();
    screen.raise();
    screen.activateWindow();
    ++m_modelessShows;
    m_awaitedShow = &screen;
    QueueActivation(screen, Cause::Shown);
}

void ScreenRegistry::ShowModal(const QString& name)
{
    const QPointer<Screen> owner = m_active;
    Screen& screen = Load(name);
    if (screen.IsUnloaded()) {
        return;
    }
    screen.AboutToShow();
    if (screen.isVisible()) {
        // Modality can only change while the window is hidden.
        screen.hide();
    }
    screen.setWindowModality(Qt::ApplicationModal);
    // The window it opens over, even when the one that opened it has just
    // closed (a menu that closes before it opens the next window).
    Screen* over = OwnerFor(screen);
    screen.m_owner = over;
    KeepAbove(screen, over);

    PlaceOnFirstShow(screen, over);

    const int showsBefore = m_modelessShows;
    QEventLoop loop;
    connect(&screen, &Screen::Unloaded, &loop, &QEventLoop::quit);
    screen.show();
    screen.raise();
    screen.activateWindow();
    // The dialog takes the activation from its owner now, even if its own
    // activation step never gets to run, so the owner gets it back below.
    m_active = nullptr;
    QueueActivation(screen, Cause::Shown);
    loop.exec(QEventLoop::DialogExec);

    // Back to the owner before the opener goes on, unless the window system's
    // report of the same return already got there first.
    if (owner && !owner->IsUnloaded() && owner->isVisible()) {
        // The keyboard goes back to the owner too: a window manager hands it
        // to the dialog's transient parent at best, and to nothing when that
        // parent closes in the same breath (the options menu after a save).
        // A window the dialog opened beside the owner on its way out keeps it.
        if (m_modelessShows == showsBefore) {
            owner->activateWindow();
        }
        Activate(*owner);
    }
}

bool ScreenRegistry::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // From the player's first action on, window switches are the player's.
        m_awaitedShow = nullptr;
        break;
    case QEvent::WindowActivate:
        if (auto* screen = qobject_cast<Screen*>(watched)) {
            PlayerActivated(*screen);
        }
        break;
    default:
        break;
    }
    return false;
}

void ScreenRegistry::PlayerActivated(Screen& screen)
{
    if (m_awaitedShow && !m_awaitedShow->IsUnloaded() && m_awaitedShow->isVisible()) {
        if (m_awaitedShow != &screen) {
            return;
        }
        m_awaitedShow = nullptr;
    }
    QueueActivation(screen, Cause::Player);
}

void ScreenRegistry::QueueActivation(Screen& screen, Cause cause)
{
    // Activation is run from the event loop, not from inside Qt's activation
    // handling or the code that showed the screen, since Form_Activate may open
    // modal screens.
    QMetaObject::invokeMethod(
        this,
        [this, target = QPointer<Screen>(&screen), cause] {
            if (!target || target->IsUnloaded() || !target->isVisible()) {
                return;
            }
            // A window under a modal one cannot become active; one that comes
            // back when a modal screen closes was activated by ShowModal.
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != target) {
                return;
            }
            // Switching windows during a pause is input, and pauses take none.
            if (cause == Cause::Player && m_pauser.Active()) {
                return;
            }
            Activate(*target);
        },
        Qt::QueuedConnection);
}

void ScreenRegistry::Activate(Screen& screen)
{
    if (m_active == &screen) {
        return;
    }
    m_active = &screen;
    m_lastActive = &screen;
    screen.Form_Activate();
}

Screen* ScreenRegistry::OwnerFor(const Screen& screen) const
{
    for (Screen* candidate : {m_active.data(), m_lastActive.data()}) {
        if (candidate && candidate != &screen && !candidate->IsUnloaded() && candidate->isVisible()) {
            return candidate;
        }
    }
    return nullptr;
}

void ScreenRegistry::KeepAbove(Screen& screen, const Screen* owner)
{
    if (!owner) {
        return;
    }
    // Window managers keep a dialog above the window it is transient for;
    // without one Qt names a hidden window of its own, which keeps nothing.
    screen.winId();
    screen.windowHandle()->setTransientParent(owner->windowHandle());
}

void ScreenRegistry::PlaceOnFirstShow(Screen& screen, const Screen* owner)
{
    if (screen.m_placed) {
        return;
    }
    screen.m_placed = true;
    // The size the window will open with: its layout decides it, and show()
    // gives a window nobody has sized its size hint.
    if (QLayout* layout = screen.layout()) {
        layout->activate();
    }
    if (!screen.testAttribute(Qt::WA_Resized)) {
        screen.adjustSize();
    }
    QScreen* display = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!display) {
        return;
    }
    const QRect area = display->availableGeometry();
    QSize size = screen.frameGeometry().size();
    // A window never shown has no frame yet: count on the owner's title bar
    // and borders, so its bottom does not run off the display.
    if (owner && size == screen.size()) {
        size += owner->frameGeometry().size() - owner->size();
    }
    QRect placed(QPoint(), size);
    placed.moveCenter(owner ? owner->frameGeometry().center() : area.center());
    // Within the free area; a window larger than it keeps its top left corner
    // there.
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
    screen.move(placed.topLeft());
}

void ScreenRegistry::Forget(Screen& screen)
{
    for (auto it = m_loaded.begin(); it != m_loaded.end(); ++it) {
        if (it.value() == &screen) {
            m_loaded.erase(it);
            break;
        }
    }
    if (m_active == &screen) {
        m_active = nullptr;
    }
    // The next window opens over the one this screen opened over.
    if (m_lastActive == &screen) {
        Screen* owner = screen.m_owner;
        // Bounded, in case two screens were ever shown over each other.
        for (int step = 0; owner && owner->IsUnloaded() && step < 32; ++step) {
            owner = owner->m_owner;
        }
        m_lastActive = owner && !owner->IsUnloaded() ? owner : nullptr;
    }
    std::erase_if(m_closed, [](const QPointer<Screen>& closed) { return closed.isNull(); });
    m_closed.emplace_back(&screen);
    screen.deleteLater();
    // The code that closed the screen may still show the next one.
    if (!m_endCheckQueued) {
        m_endCheckQueued = true;
        QMetaObject::invokeMethod(this, &ScreenRegistry::EndWhenNothingLoaded, Qt::QueuedConnection);
    }
}

void ScreenRegistry::EndWhenNothingLoaded()
{
    m_endCheckQueued = false;
    const bool anyLoaded = std::any_of(m_loaded.cbegin(), m_loaded.cend(),
                                       [](const QPointer<Screen>& screen) { return !screen.isNull(); });
    if (!anyLoaded) {
        emit AllScreensClosed();
    }
}
