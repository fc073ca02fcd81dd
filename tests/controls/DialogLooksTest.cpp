#include "ControlTestSupport.h"

#include "controls/Palette.h"
#include "controls/TextSwitch.h"
#include "support/Contrast.h"

#include <memory>

using namespace orva;
using namespace orva::test;

namespace
{
    constexpr double textMinimum = 4.5; // WCAG's level for text

    /** A folder with two scene files, for a file dialog to list. */
    struct SceneFolder
    {
        SceneFolder()
        {
            folder.createDirectory();
            folder.getChildFile ("Gig.scn").replaceWithText ("x");
            folder.getChildFile ("Rehearsal.scn").replaceWithText ("x");
        }
        ~SceneFolder() { folder.deleteRecursively(); }

        juce::File folder { juce::File::getSpecialLocation (juce::File::tempDirectory)
                                .getNonexistentChildFile ("orva-dialog-looks", "") };
    };

    /** JUCE's own save dialog as the editor shows it, inside a plain parent. */
    struct SaveDialog
    {
        explicit SaveDialog (const juce::File& folder)
            : browser (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles, folder,
                       nullptr, nullptr),
              box ("Save as scene file...", {}, browser, false,
                   browser.findColour (juce::AlertWindow::backgroundColourId), &parent)
        {
            parent.setSize (600, 500);
            box.setBounds (parent.getLocalBounds());
            browser.refresh();
        }

        juce::Button* button (const juce::String& text)
        {
            for (auto* b : findAll<juce::Button> (box))
                if (b->getButtonText() == text)
                    return b;
            return nullptr;
        }

        template <class T>
        static std::vector<T*> findAll (juce::Component& c)
        {
            std::vector<T*> found;
            for (auto* child : c.getChildren())
            {
                if (auto* t = dynamic_cast<T*> (child))
                    found.push_back (t);
                for (auto* t : findAll<T> (*child))
                    found.push_back (t);
            }
            return found;
        }

        /** Where a child lies in the parent's snapshot at a scale. */
        juce::Rectangle<int> areaOf (juce::Component& c, float scale) const
        {
            return (parent.getLocalArea (&c, c.getLocalBounds()).toFloat() * scale).toNearestInt();
        }

        juce::Component parent;
        juce::FileBrowserComponent browser;
        juce::FileChooserDialogBox box;
    };
}

// A tooltip, such as the one naming the step "Undo" takes back, reads at
// both GUI scales: light text on a dark box, not white on pale yellow.
TEST_F (ControlFixture, TooltipTextReads)
{
    auto& lf = juce::LookAndFeel::getDefaultLookAndFeel();
    const juce::String tip ("Undo: Fader Chan 01");
    const auto size = lf.getTooltipBounds (tip, {}, { 0, 0, 1000, 1000 });

    for (float scale : { 1.0f, 2.0f })
    {
        juce::Image image (juce::Image::RGB, (int) (size.getWidth() * scale), (int) (size.getHeight() * scale), true);
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        lf.drawTooltip (g, tip, size.getWidth(), size.getHeight());

        EXPECT_GE (textContrast (image, image.getBounds()), textMinimum) << "scale " << scale;
    }
}

// The file dialogs: the title over the list, the file names and the plain
// buttons ("Cancel", "New Folder") all stand out from what they lie on.
TEST_F (ControlFixture, FileDialogTextsRead)
{
    SceneFolder scenes;
    SaveDialog dialog (scenes.folder);

    auto lists = SaveDialog::findAll<juce::ListBox> (dialog.box);
    ASSERT_FALSE (lists.empty());
    auto* list = lists.front();
    // The folder is read on a thread of JUCE's: wait for both files.
    for (int waited = 0; list->getModel()->getNumRows() < 2 && waited < 5000; waited += 20)
        pumpMessages (20);
    ASSERT_EQ (list->getModel()->getNumRows(), 2);

    for (float scale : { 1.0f, 2.0f })
    {
        SCOPED_TRACE (scale);
        const auto image = dialog.parent.createComponentSnapshot (dialog.parent.getLocalBounds(), true, scale);

        // The title sits above the browser, in the dialog's top rows.
        const auto title = juce::Rectangle<int> (0, 0, image.getWidth(), dialog.areaOf (dialog.browser, scale).getY());
        EXPECT_GE (textContrast (image, title), textMinimum) << "title";

        for (const char* text : { "Cancel", "New Folder" })
        {
            auto* b = dialog.button (text);
            ASSERT_NE (b, nullptr) << text;
            EXPECT_GE (textContrast (image, dialog.areaOf (*b, scale).reduced ((int) (4 * scale))), textMinimum) << text;
        }

        const auto rows = dialog.areaOf (*list, scale).withHeight ((int) (list->getRowHeight() * 2 * scale));
        EXPECT_GE (textContrast (image, rows.reduced ((int) (2 * scale))), textMinimum) << "file names";
        // Size and date: the right third of the rows.
        EXPECT_GE (textContrast (image, rows.withTrimmedLeft (rows.getWidth() * 2 / 3).reduced ((int) (2 * scale))),
                   textMinimum) << "size and date";

        auto labels = SaveDialog::findAll<juce::Label> (dialog.browser);
        ASSERT_FALSE (labels.empty());
        EXPECT_GE (textContrast (image, dialog.areaOf (*labels.front(), scale)), textMinimum) << "file:";
    }
}

// A plain button that sets no colours of its own ("Paste", "Save as scene")
// shows its label readably, enabled, and dimmer but readable disabled.
TEST_F (ControlFixture, PlainButtonLabelsRead)
{
    juce::TextButton button ("Save as scene");
    button.setBounds (0, 0, 110, 24);

    for (bool enabled : { true, false })
    {
        button.setEnabled (enabled);
        for (float scale : { 1.0f, 2.0f })
        {
            const auto image = button.createComponentSnapshot (button.getLocalBounds(), true, scale);
            const auto inside = image.getBounds().reduced ((int) (4 * scale));
            EXPECT_GE (textContrast (image, inside), enabled ? textMinimum : 3.0)
                << (enabled ? "enabled" : "disabled") << " at scale " << scale;
        }
    }
}

namespace
{
    double labelContrast (juce::Component& c, float scale)
    {
        const auto image = c.createComponentSnapshot (c.getLocalBounds(), true, scale);
        return textContrast (image, image.getBounds().reduced ((int) (4 * scale)));
    }
}

// The buttons of a question ("Undo", "Cancel") and every text button and
// switch, lit or not: the label reads on the body it is drawn on, whether
// that is the light-blue of a lit button or the grey of a switch that is off.
TEST_F (ControlFixture, ButtonLabelsReadLitOrNot)
{
    juce::AlertWindow question ("Undo past a snapshot recall?", "The recall cannot be undone.",
                                juce::MessageBoxIconType::QuestionIcon);
    question.addButton ("Undo", 1, juce::KeyPress (juce::KeyPress::returnKey));
    question.addButton ("Cancel", 2, juce::KeyPress (juce::KeyPress::escapeKey));

    juce::TextButton lit ("Undo");
    lit.setClickingTogglesState (true);
    lit.setToggleState (true, juce::dontSendNotification);
    lit.setBounds (0, 0, 90, 28);

    TextSwitch offSwitch, onSwitch;
    onSwitch.setToggleState (true, juce::dontSendNotification);
    for (auto* s : { &offSwitch, &onSwitch })
    {
        s->setButtonText ("Auto Time");
        s->setBounds (0, 0, 90, 24);
    }

    std::vector<std::pair<juce::String, juce::Component*>> labels {
        { "lit button", &lit }, { "switch off", &offSwitch }, { "switch on", &onSwitch } };
    for (auto* child : question.getChildren())
        if (auto* b = dynamic_cast<juce::TextButton*> (child))
            labels.emplace_back ("question's " + b->getButtonText(), b);
    ASSERT_EQ (labels.size(), 5u);

    for (auto& [what, component] : labels)
        for (float scale : { 1.0f, 2.0f })
            EXPECT_GE (labelContrast (*component, scale), textMinimum) << what << " at scale " << scale;
}
