#pragma once

#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A key as the keyboard sends it to a window: it reaches whatever has the
// focus there, or the window itself.
inline void PressKey(QWidget& window, Qt::Key key)
{
    QTest::keyClick(window.windowHandle(), key);
}

// Whether the style draws a control's focus now: it has the focus, and its
// window has seen a key that moves the focus (before one, Fusion draws none).
inline bool ShowsFocus(const QWidget& control)
{
    QStyleOption option;
    option.initFrom(&control);
    return option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}
