#pragma once

#include "BoundControl.h"
#include "NameEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Parameter;

/** A one-line value box bound to one parameter. Typed text goes through the
    parameter's own reader on Return or loss of focus; Escape drops the
    typing. Until bound it is locked: read-only, without caret or menu. A
    name in it is drawn with its own glyphs, as in any NameEditor. */
class ValueBox : public NameEditor,
                 public juce::TextEditor::Listener,
                 public BoundControl
{
public:
    static constexpr int numericCapacity = 32;

    explicit ValueBox (const juce::String& componentName = "ValueBox");
    ~ValueBox() override;

    /** Appends the unit suffix to the shown text (units other than " "). */
    void setShowsUnitSuffix (bool shouldShow) noexcept { showsSuffix = shouldShow; }

    void bind (Parameter* param) override;
    void refresh() override;
    Parameter* getParameter() const noexcept override { return parameter; }
    bool isLocked() const noexcept { return locked; }

    /** The parameter's text as this box shows it. */
    juce::String parameterText() const;

    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    /** Takes what was typed at once: the text editor's own notification
        comes later, and a call-out or window that goes away with the box
        would drop it, and the typing with it. */
    void focusLost (FocusChangeType cause) override;

private:
    void commit();
    void lock();

    Parameter* parameter = nullptr;
    bool locked = true;
    bool showsSuffix = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueBox)
};

} // namespace orva
