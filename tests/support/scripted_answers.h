// SPDX-License-Identifier: GPL-3.0-or-later
// Answers given in advance, one queue per question, and the questions that
// came with none left: what every scripted stand-in for the user shares.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

template <class Names = std::vector<std::string>>
class ScriptedAnswers {
public:
    Names unexpected;

protected:
    // The answer given in advance; nullopt, and the question named, when
    // there is none.
    template <class Answer>
    std::optional<Answer> next(std::deque<Answer>& answers, const char* question)
    {
        if (answers.empty()) {
            unexpected.push_back(question);
            return std::nullopt;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
