/*
 * Expect calls queue steps, each value checked against its range when queued. Every Reseed, OneTo
 * or ZeroBelow goes through Play, which logs the request, pops the next step and returns its value
 * when kind and range match. An empty script or a mismatch fails the test but still returns 1 for
 * OneTo and 0 otherwise, so the rule under test keeps running.
 */
#include "tests/support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

namespace {
// Kind arrives as an int in the order Reseed, OneTo, ZeroBelow; anything past 1 shows as a
// ZeroBelow range, so n = 100 gives "1..100" for OneTo and "0..99" for ZeroBelow.
QString Describe(int kind, int n)
{
    switch (kind) {
    case 0:
        return QStringLiteral("reseed");
    case 1:
        return QStringLiteral("1..%1").arg(n);
    default:
        return QStringLiteral("0..%1").arg(n - 1);
    }
}
} // namespace

ScriptedRandomSource& ScriptedRandomSource::ExpectReseed()
{
    m_script.push_back({Kind::Reseed, 0, 0});
    return *this;
}

ScriptedRandomSource& ScriptedRandomSource::ExpectOneTo(int n, int value)
{
    EXPECT_TRUE(value >= 1 && value <= n) << "scripted value " << value << " outside 1.." << n;
    m_script.push_back({Kind::OneTo, n, value});
    return *this;
}

ScriptedRandomSource& ScriptedRandomSource::ExpectZeroBelow(int n, int value)
{
    EXPECT_TRUE(value >= 0 && value < n) << "scripted value " << value << " outside 0.." << n - 1;
    m_script.push_back({Kind::ZeroBelow, n, value});
    return *this;
}

ScriptedRandomSource& ScriptedRandomSource::ExpectOneToRepeated(int n, int value, int times)
{
    for (int i = 0; i < times; ++i)
        ExpectOneTo(n, value);
    return *this;
}

int ScriptedRandomSource::Play(Kind kind, int n)
{
    m_log << Describe(static_cast<int>(kind), n);
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected " << Describe(static_cast<int>(kind), n).toStdString()
                      << " after the script ended";
        return kind == Kind::OneTo ? 1 : 0;
    }
    // The step is popped even on a mismatch, so later requests are checked against the steps after
    // it.
    const Step step = m_script.front();
    m_script.pop_front();
    if (step.kind != kind || step.n != n) {
        ADD_FAILURE() << "step " << m_log.size() << ": expected "
                      << Describe(static_cast<int>(step.kind), step.n).toStdString() << ", got "
                      << Describe(static_cast<int>(kind), n).toStdString();
        return kind == Kind::OneTo ? 1 : 0;
    }
    return step.value;
}

void ScriptedRandomSource::Reseed()
{
    ++m_reseeds;
    Play(Kind::Reseed, 0);
}

int ScriptedRandomSource::OneTo(int n)
{
    if (BeforeOneTo)
        BeforeOneTo(n);
    return Play(Kind::OneTo, n);
}

int ScriptedRandomSource::ZeroBelow(int n)
{
    return Play(Kind::ZeroBelow, n);
}

double ScriptedRandomSource::Uniform()
{
    // Only ranged draws can be scripted, so any direct use of Uniform fails the test.
    ADD_FAILURE() << "a rule asked for a raw uniform value instead of a ranged draw";
    return 0.0;
}
