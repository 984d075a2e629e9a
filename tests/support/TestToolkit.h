#pragma once

#include "tests/support/InstantClock.h"
#include "tests/support/ScriptedAnswerer.h"
#include "toolkit/Toolkit.h"

#include <QTemporaryDir>

// The services of a screen test: scripted message boxes, instant pauses and
// a program folder of its own that is removed afterwards.
struct TestToolkit {
    QTemporaryDir Folder;
    ScriptedAnswerer Answerer;
    InstantClock Clock;
    Toolkit Tools{Answerer, Clock, Folder.path()};
};
