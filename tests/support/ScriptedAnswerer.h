#pragma once

#include "toolkit/MessageBoxes.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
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

    // meanwhile runs while the box is up, before it is answered: what
    // happens as the player takes his time.
    void Expect(MessageAnswer answer, std::function<void()> meanwhile = {})
    {
        m_script.push_back({answer, std::move(meanwhile)});
    }

    MessageAnswer Answer(QWidget* /*parent*/, const MessageBoxRequest& request) override
    {
        Asked.push_back(request);
        const MessageAnswer fallback = request.Buttons == MessageButtons::Ok ? MessageAnswer::Ok : request.Preselected;
        if (m_script.empty()) {
            ADD_FAILURE() << "unexpected message box: " << request.Text.toStdString();
            return fallback;
        }
        const auto [answer, meanwhile] = m_script.front();
        m_script.pop_front();
        if (meanwhile)
            meanwhile();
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
    struct Scripted {
        MessageAnswer Answer;
        std::function<void()> Meanwhile;
    };
    std::deque<Scripted> m_script;
};
