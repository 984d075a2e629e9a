#pragma once

#include "tests/support/ScriptedRandomSource.h"

// Scripts of the event roll's decisions, each with the reseed before it.
namespace EventScript {
// The draw of 1 to 60 that opens no event screen.
inline ScriptedRandomSource& NoEvent(ScriptedRandomSource& rnd)
{
    return rnd.ExpectReseed().ExpectOneTo(60, 1);
}
// The hospital check: its reseed, then its draw when the health has a band.
inline ScriptedRandomSource& HospitalCheck(ScriptedRandomSource& rnd, int draws, int value)
{
    rnd.ExpectReseed();
    return draws > 0 ? rnd.ExpectOneTo(draws, value) : rnd;
}
// One fund-raising day's money (1 to 9) and its appearance chance (1 to 10;
// anything but 3 makes none).
inline ScriptedRandomSource& FundRaising(ScriptedRandomSource& rnd, int money = 1, int appearance = 1)
{
    return rnd.ExpectReseed().ExpectOneTo(9, money).ExpectReseed().ExpectOneTo(10, appearance);
}
} // namespace EventScript
