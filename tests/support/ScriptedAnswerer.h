#pragma once

#include "toolkit/MessageBoxes.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

// Answers message boxes from a script, in order, and records every request.
// A box nobody scripted, or an answer its buttons do not offer, fails the test
// (and gets the preselected answer, so nothing hangs); answers left over when
// the answerer goes fail it too.
class ScriptedAnswerer final : public MessageBoxAnswerer {
public:
    ScriptedAnswerer() = default;
    ScriptedAnswerer(const ScriptedAnswerer&) = delete;
    ScriptedAnswerer& operator=(const ScriptedAnswerer&) = delete;
    ~ScriptedAnswerer() override
    {
        EXPECT_TRUE(m_script.empty()) << m_script.size() << " scripted answer(s) never asked for";
    }

    void Expect(MessageAnswer answer) { m_script.push_back(answer); }

    MessageAnswer Answer(QWidget* /*parent*/, const MessageBoxRequest& request) override
    {
        Asked.push_back(request);
        const MessageAnswer fallback = request.Buttons == MessageButtons::Ok ? MessageAnswer::Ok : request.Preselected;
        if (m_script.empty()) {
            ADD_FAILURE() << "unexpected message box: " << request.Text.toStdString();
            return fallback;
        }
        const MessageAnswer answer = m_script.front();
        m_script.pop_front();
        const bool offered =
            request.Buttons == MessageButtons::Ok ? answer == MessageAnswer::Ok : answer != MessageAnswer::Ok;
        if (!offered) {
            ADD_FAILURE() << "scripted answer not offered by: " << request.Text.toStdString();
            return fallback;
        }
        return answer;
    }

    std::vector<MessageBoxRequest> Asked;

private:
    std::deque<MessageAnswer> m_script;
};
