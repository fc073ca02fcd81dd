#pragma once

#include "model/QuestionBox.h"

#include <juce_core/juce_core.h>

namespace orva
{

/** The editor's questions, with a way to answer one of them without asking:
    the demo connects and reads the mixer without a direction question. */
class AnsweringQuestions : public QuestionBox
{
public:
    explicit AnsweringQuestions (QuestionBox& user) noexcept : user (user) {}

    /** The next question with this title gets answer instead of being shown. */
    void answerNext (const std::string& title, int answer);

    void warn (Icon icon, const std::string& title, const std::string& message) override;
    void ask (Icon icon, const std::string& title, const std::string& message,
              const std::vector<std::string>& buttons, std::function<void (int)> answer) override;

private:
    QuestionBox& user;
    juce::CriticalSection lock;
    std::string pendingTitle;
    int pendingAnswer = -1;
};

} // namespace orva
