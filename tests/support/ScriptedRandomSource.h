#pragma once

#include "campaign/RandomSource.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

// A random source that plays a script: each step is a reseed or a draw with
// its range and the value to give. A step out of order, a draw of another
// range or a value outside the range fails the running test, so a test pins
// the exact order of reseeds and draws of a rule.
//
//   ScriptedRandomSource rnd;
//   rnd.ExpectReseed().ExpectOneTo(100, 37).ExpectZeroBelow(2, 1);
class ScriptedRandomSource : public RandomSource {
public:
    ScriptedRandomSource& ExpectReseed();
    ScriptedRandomSource& ExpectOneTo(int n, int value);
    ScriptedRandomSource& ExpectZeroBelow(int n, int value);
    // The same draw several times over.
    ScriptedRandomSource& ExpectOneToRepeated(int n, int value, int times);

    void Reseed() override;
    int OneTo(int n) override;
    int ZeroBelow(int n) override;

    // Steps not yet played.
    int Remaining() const { return static_cast<int>(m_script.size()); }
    int Reseeds() const { return m_reseeds; }
    // What was asked, step by step: "reseed", "1..100", "0..1".
    const QStringList& Log() const { return m_log; }

    // Called with n before each draw of 1..n is played, so a test can look at
    // the game at the moment of a decision.
    std::function<void(int n)> BeforeOneTo;

protected:
    double Uniform() override;

private:
    enum class Kind { Reseed, OneTo, ZeroBelow };
    struct Step {
        Kind kind;
        int n;
        int value;
    };
    int Play(Kind kind, int n);

    std::deque<Step> m_script;
    QStringList m_log;
    int m_reseeds = 0;
};
