#pragma once

#include "campaign/GameState.h"
#include "tests/support/FakeUiPort.h"
#include "tests/support/ScriptedRandomSource.h"

// A fresh game with a scripted random source and a fake screen port.
struct TestGame {
    ScriptedRandomSource Random;
    FakeUiPort Ui;
    GameState Game{Random, Ui};
};
