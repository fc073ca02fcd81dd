#pragma once

#include "model/QuestionBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** Questions and warnings as modal JUCE alert windows.

    May be called from any thread: the box is always shown on the message
    thread, and the answer is delivered there. The first button answers
    Return; the last of several answers Escape, like a "Cancel".
*/
class GuiQuestionBox : public QuestionBox
{
public:
    GuiQuestionBox() = default;

    void warn (Icon icon, const std::string& title, const std::string& message) override;
    void ask (Icon icon, const std::string& title, const std::string& message,
              const std::vector<std::string>& buttons, std::function<void (int)> answer) override;

private:
    static void show (Icon icon, const juce::String& title, const juce::String& message,
                      const juce::StringArray& buttons, std::function<void (int)> answer);
    static juce::MessageBoxIconType iconType (Icon icon) noexcept;

    JUCE_DECLARE_NON_COPYABLE (GuiQuestionBox)
};

} // namespace orva
