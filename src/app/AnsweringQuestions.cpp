/*
 * Passes warnings and questions on to another question box, except that one question whose title
 * was armed by answerNext is answered at once with the stored number.
 */
#include "AnsweringQuestions.h"

namespace orva
{

void AnsweringQuestions::answerNext (const std::string& title, int answer)
{
    const juce::ScopedLock sl (lock);
    pendingTitle = title;
    pendingAnswer = answer;
}

void AnsweringQuestions::warn (Icon icon, const std::string& title, const std::string& message)
{
    user.warn (icon, title, message);
}

void AnsweringQuestions::ask (Icon icon, const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons, std::function<void (int)> answer)
{
    // The lock covers only the lookup, so other threads can still call answerNext while a question
    // is open or its callback runs.
    int given = -1;
    {
        const juce::ScopedLock sl (lock);
        if (! pendingTitle.empty() && pendingTitle == title)
        {
            given = pendingAnswer;
            pendingTitle.clear();
        }
    }

    if (given < 0)
    {
        user.ask (icon, title, message, buttons, std::move (answer));
        return;
    }

    if (answer)
        answer (given);
}

} // namespace orva
