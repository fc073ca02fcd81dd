#pragma once

#include "model/QuestionBox.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace orva::test
{

/** Answers questions from a script and records everything that was shown. */
class ScriptedQuestions : public QuestionBox
{
public:
    struct Shown
    {
        Icon icon;
        std::string title, message;
        std::vector<std::string> buttons; // empty for a warning
    };

    /** The next questions are answered with these button indexes in order;
        a question beyond the script is answered -1 (dismissed). */
    void script (std::vector<int> answers)
    {
        std::lock_guard<std::mutex> lock (mutex);
        pending.assign (answers.begin(), answers.end());
    }

    void warn (Icon icon, const std::string& title, const std::string& message) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        shown.push_back ({ icon, title, message, {} });
    }

    void ask (Icon icon, const std::string& title, const std::string& message,
              const std::vector<std::string>& buttons, std::function<void (int)> answer) override
    {
        int choice = -1;
        {
            std::lock_guard<std::mutex> lock (mutex);
            shown.push_back ({ icon, title, message, buttons });
            if (! pending.empty())
            {
                choice = pending.front();
                pending.pop_front();
            }
        }
        if (answer)
            answer (choice);
    }

    std::vector<Shown> history() const
    {
        std::lock_guard<std::mutex> lock (mutex);
        return shown;
    }

    /** Title and message joined, as the user reads them. */
    std::string lastText() const
    {
        std::lock_guard<std::mutex> lock (mutex);
        return shown.empty() ? std::string() : shown.back().title + shown.back().message;
    }

private:
    mutable std::mutex mutex;
    std::deque<int> pending;
    std::vector<Shown> shown;
};

} // namespace orva::test
