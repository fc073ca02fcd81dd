/*
 * Opens the Setup window of an editor in this process and checks its connection page as it appears
 * on the screen. ConnectPageOnScreen starts the editor, opens the window and lets it paint; its
 * children() then picks out the controls a test wants. One test measures the contrast of captured
 * pixels, the other compares a label's text. The setup can stop early, so each test first asserts
 * that the editor runs and the page exists.
 */
#include "EditorInProcess.h"
#include "MessageLoop.h"

#include "app/MainContentComponent.h"
#include "app/WindowSet.h"
#include "model/EditorPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace orva::test
{

namespace
{
    /** Relative luminance of a screen pixel (0xRRGGBB), as WCAG defines it. */
    double luminance (unsigned rgb)
    {
        // Turns an 8-bit sRGB value into linear light, since the weights below apply only to
        // linear values: 128 becomes about 0.216, not 0.5.
        auto channel = [] (unsigned v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow ((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel ((rgb >> 16) & 0xff) + 0.7152 * channel ((rgb >> 8) & 0xff)
             + 0.0722 * channel (rgb & 0xff);
    }

    // The WCAG contrast ratio, from 1 for equal colours to 21 for black on white, whichever comes
    // first. 0x808080 against white gives 1.05 / 0.266, about 3.9.
    double contrast (unsigned a, unsigned b)
    {
        const double la = luminance (a), lb = luminance (b);
        return (std::max (la, lb) + 0.05) / (std::min (la, lb) + 0.05);
    }

    struct ConnectPageOnScreen
    {
        ConnectPageOnScreen()
        {
            // A constructor cannot use ASSERT, so page stays null and the tests report the
            // failure.
            if (! editor.isRunning())
                return;
            auto& content = editor.window->getContent();
            content.getWindows().open (EditorPreferences::setupWindow);
            page = content.findPage ("connect");
            runMessagesUntil ([this] { return page != nullptr && page->isShowing(); }, 5000);
            // The condition is never true, so the message loop runs for the full 500 ms.
            runMessagesUntil ([] { return false; }, 500); // painted
        }

        // The page's direct children that are showing and accepted; page must not be null. A
        // hidden page gives an empty list.
        std::vector<juce::Component*> children (const std::function<bool (juce::Component&)>& accept) const
        {
            std::vector<juce::Component*> found;
            for (auto* c : page->getChildren())
                if (c->isShowing() && accept (*c))
                    found.push_back (c);
            return found;
        }

        EditorInProcess editor;
        juce::Component* page = nullptr;
    };
}

// The Setup window's connection page offline: the buttons that need a
// mixer are disabled, and their labels must stay readable on the grey.
TEST (ConnectPageLooks, DisabledButtonsKeepTheirTextReadable)
{
    ConnectPageOnScreen setup;
    ASSERT_TRUE (setup.editor.isRunning()) << "no X server (Xvfb) could be started";
    ASSERT_TRUE (setup.page != nullptr && setup.page->isShowing());

    const auto disabled = setup.children ([] (juce::Component& c) {
        return dynamic_cast<juce::TextButton*> (&c) != nullptr && ! c.isEnabled();
    });
    ASSERT_GE (disabled.size(), 3u) << "Connect, Synchronize, Rename Mixer and Update FW need a mixer";

    for (auto* button : disabled)
    {
        SCOPED_TRACE (dynamic_cast<juce::TextButton*> (button)->getButtonText());
        // Inside the rounded frame: the body, and the label on it.
        const auto r = button->getScreenBounds().reduced (4);
        const auto pixels = setup.editor.display.capture ({ r.getX(), r.getY(), r.getWidth(), r.getHeight() });
        ASSERT_FALSE (pixels.empty());

        std::map<unsigned, int> counts;
        for (auto p : pixels)
            ++counts[p];
        // The most frequent colour is taken as the body, because the label's glyphs cover less of
        // the button than its background does.
        const unsigned body = std::max_element (counts.begin(), counts.end(), [] (auto& a, auto& b) {
                                  return a.second < b.second;
                              })->first;

        // The glyphs' cores, not just an edge pixel, stand out by 3:1.
        const auto readable = std::count_if (pixels.begin(), pixels.end(), [body] (unsigned p) {
            return contrast (p, body) >= 3.0;
        });
        EXPECT_GE (readable, 10) << "body " << std::hex << body;
    }
}

TEST (ConnectPageLooks, ShowsTheVersionOfThePackage)
{
    ConnectPageOnScreen setup;
    ASSERT_TRUE (setup.editor.isRunning()) << "no X server (Xvfb) could be started";
    ASSERT_TRUE (setup.page != nullptr);

    const auto versions = setup.children ([] (juce::Component& c) {
        auto* label = dynamic_cast<juce::Label*> (&c);
        return label != nullptr && label->getText().startsWith ("Version ");
    });
    // Exactly one match, which also guards the access to versions[0] below.
    ASSERT_EQ (versions.size(), 1u);
    EXPECT_EQ (dynamic_cast<juce::Label*> (versions[0])->getText(), "Version " ORVA_PROJECT_VERSION);
}

} // namespace orva::test
