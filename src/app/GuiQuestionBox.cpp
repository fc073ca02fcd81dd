/*
 * Turns questions and warnings into JUCE alert windows, whichever thread asks. A warning is a
 * question with one button and no answer function; each question has its texts converted, then
 * reaches show directly or through a posted call. Neither path waits for the user, so the answer
 * arrives later through the callback.
 */
#include "GuiQuestionBox.h"

namespace orva
{

namespace
{
    juce::String fromUtf8 (const std::string& s) { return juce::String::fromUTF8 (s.data(), (int) s.size()); }
}

juce::MessageBoxIconType GuiQuestionBox::iconType (Icon icon) noexcept
{
    switch (icon)
    {
        case Icon::warning:  return juce::MessageBoxIconType::WarningIcon;
        case Icon::question: return juce::MessageBoxIconType::QuestionIcon;
        case Icon::info:
        default:             return juce::MessageBoxIconType::InfoIcon;
    }
}

void GuiQuestionBox::warn (Icon icon, const std::string& title, const std::string& message)
{
    ask (icon, title, message, { "Ok" }, nullptr);
}

void GuiQuestionBox::ask (Icon icon, const std::string& title, const std::string& message,
                          const std::vector<std::string>& buttons, std::function<void (int)> answer)
{
    juce::StringArray names;
    for (const auto& b : buttons)
        names.add (fromUtf8 (b));

    auto t = fromUtf8 (title);
    auto m = fromUtf8 (message);

    // The posted call holds copies because the caller's arguments may be gone when it runs; show
    // is static, so it needs no box object either.
    if (juce::MessageManager::getInstance()->isThisTheMessageThread())
        show (icon, t, m, names, std::move (answer));
    else
        juce::MessageManager::callAsync ([=] { show (icon, t, m, names, answer); });
}

void GuiQuestionBox::show (Icon icon, const juce::String& title, const juce::String& message,
                           const juce::StringArray& buttons, std::function<void (int)> answer)
{
    auto* box = new juce::AlertWindow (title, message, iconType (icon));

    for (int i = 0; i < buttons.size(); ++i)
    {
        // Return values start at 1: JUCE answers 0 when the box is dismissed.
        const auto first = i == 0 ? juce::KeyPress (juce::KeyPress::returnKey) : juce::KeyPress();
        // A single button gets Return only. Of three, the first gets Return, the last Escape and
        // the middle one no key.
        const auto last = (i == buttons.size() - 1 && i > 0) ? juce::KeyPress (juce::KeyPress::escapeKey)
                                                              : juce::KeyPress();
        box->addButton (buttons[i], i + 1, first, last);
    }

    // The final true makes JUCE delete the window when it is dismissed, so nothing here may keep
    // the pointer. The second button returns 2 and is answered as 1; a dismissal returns 0 and is
    // answered as -1.
    box->enterModalState (true, juce::ModalCallbackFunction::create ([answer] (int result) {
                              if (answer)
                                  answer (result - 1);
                          }),
                          true);
}

} // namespace orva
