#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orva
{

/** Every question and warning the program puts to the user goes through this.

    The GUI shows a modal alert box whose title is the first half of the text
    and whose message is the second; tests answer from a script and inspect
    what was asked. Answers arrive through a callback, so nothing waits on a
    modal loop: the GUI calls it when the user chose, a script at once.
*/
class QuestionBox
{
public:
    enum class Icon { info, warning, question };

    virtual ~QuestionBox() = default;

    /** A message with a single OK button. */
    virtual void warn (Icon icon, const std::string& title, const std::string& message) = 0;

    /** A question with buttons; answer receives the index of the chosen one
        (0 for the first), or -1 when the box was dismissed without a choice. */
    virtual void ask (Icon icon, const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons, std::function<void (int)> answer) = 0;
};

} // namespace orva
