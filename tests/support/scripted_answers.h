// SPDX-License-Identifier: GPL-3.0-or-later
// Answers to the save question, given in advance; a question nobody expected
// is counted and answered "&Non".
#pragma once

#include <deque>

class ScriptedAnswers {
public:
    std::deque<bool> answers;
    int asked = 0;
    int unexpected = 0;

    bool operator()()
    {
        ++asked;
        if (answers.empty()) {
            ++unexpected;
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
