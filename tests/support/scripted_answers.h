// SPDX-License-Identifier: GPL-3.0-or-later
// Answers to the session's questions, given in advance; a question nobody
// expected is counted and gets the answer that changes nothing ("&Non",
// Cancel, Undecided: each question's first value).
#pragma once

#include <deque>

template <class Answer = bool>
class ScriptedAnswers {
public:
    std::deque<Answer> answers;
    int asked = 0;
    int unexpected = 0;

    template <class... What>
    Answer operator()(const What&...)
    {
        ++asked;
        if (answers.empty()) {
            ++unexpected;
            return Answer{};
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
