#include "EditorInProcess.h"
#include "MessageLoop.h"

#include "app/CommandTable.h"
#include "app/MainContentComponent.h"

#include <gtest/gtest.h>

namespace orva::test
{

// A command with a default key that nothing carries out is a key that does
// nothing: the main content component answers false, and the key falls
// through to whatever has the focus.
TEST (CommandTableOfTheEditor, EveryCommandIsCarriedOutBySomething)
{
    EditorInProcess editor;
    ASSERT_TRUE (editor.isRunning()) << "no X server (Xvfb) could be started";
    auto& content = editor.window->getContent();

    for (const auto& e : CommandTable::entries())
    {
        EXPECT_TRUE (content.perform (juce::ApplicationCommandTarget::InvocationInfo (e.id)))
            << e.name << ": nothing carries it out";
        runMessagesUntil ([] { return false; }, 20);
    }

    // The file choosers of save and load, and the question of the snapshot
    // load, go as a click beside them would take them.
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    runMessagesUntil ([] { return false; }, 200);
}

} // namespace orva::test
