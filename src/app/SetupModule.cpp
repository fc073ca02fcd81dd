/*
 * Shows a row of pages under tabs, each tab carrying a small drawn picture beside its text. A page
 * is added as a tab first and then given its picture, which reads the bar to find its name and
 * whether it is current. A tab change by mouse, arrow key or call repaints the pictures and sends
 * a change message, which this module passes on through its callback. The pages belong to the
 * caller and must outlive the module or its tabs.
 */
#include "SetupModule.h"

#include "DefaultLookAndFeel.h"
#include "controls/Palette.h"

namespace orva
{

namespace
{
    using LF = DefaultLookAndFeel;
}

//==============================================================================
/** The picture on a tab: a flat glyph that lights up on the current tab. */
class SetupModule::TabImage : public juce::Component
{
public:
    TabImage (juce::TabbedButtonBar& b, int i) : bar (b), index (i)
    {
        setSize (tabImageSize, tabImageSize);
        // Clicks pass through to the tab button underneath, which would otherwise not react where
        // the picture lies.
        setInterceptsMouseClicks (false, false);
    }

    void paint (juce::Graphics& g) override
    {
        // The state is read at each paint and not stored, so a tab change must repaint the
        // pictures to move the highlight.
        const bool current = bar.getCurrentTabIndex() == index;
        const auto colour = juce::Colour (current ? Palette::accent : Palette::inactiveLight);
        const auto area = getLocalBounds().toFloat().reduced (7.0f);
        const auto name = bar.getTabNames()[index];

        g.setColour (colour);
        if (name == "Connection")
            paintConnection (g, area);
        else
        {
            g.drawRoundedRectangle (area, 3.0f, 1.5f);
            g.setFont (LF::arialBold (area.getHeight() * 0.7f));
            g.drawText (name.substring (0, 1), area, juce::Justification::centred);
        }
    }

private:
    // Two devices joined by a cable.
    static void paintConnection (juce::Graphics& g, juce::Rectangle<float> a)
    {
        // Each box takes 36% of the width, one at the bottom left and one at the top right. In an
        // area 20 wide that is 7.2 per box, with 5.6 left between them.
        const float box = a.getWidth() * 0.36f;
        const juce::Rectangle<float> left (a.getX(), a.getBottom() - box, box, box);
        const juce::Rectangle<float> right (a.getRight() - box, a.getY(), box, box);
        g.drawRoundedRectangle (left, 2.0f, 1.5f);
        g.drawRoundedRectangle (right, 2.0f, 1.5f);

        juce::Path cable;
        cable.startNewSubPath (left.getCentreX(), left.getY());
        // Both control points lie at mid-height, straight above the left box and below the right
        // one, so the cable leaves each box vertically and bends in an S.
        cable.cubicTo (left.getCentreX(), a.getCentreY(), right.getCentreX(), a.getCentreY(),
                       right.getCentreX(), right.getBottom());
        g.strokePath (cable, juce::PathStrokeType (1.5f));
    }

    juce::TabbedButtonBar& bar;
    // Fixed when the picture is made. This holds because tabs are only appended; inserting or
    // moving one would leave later pictures with the wrong name and highlight.
    const int index;
};

//==============================================================================
/** Tabs as wide as their picture and their text in the font they are drawn
    with, so that all seven share the window's 600 pixels on one line. */
class SetupModule::TabLooks : public DefaultLookAndFeel
{
public:
    static constexpr float fontHeight = 14.0f;
    static constexpr int padding = 4;

    // The depth argument is ignored. A text 60 pixels wide with a picture of 30 gives 60 + 4 + 30
    // = 94; without a picture it is 64.
    int getTabButtonBestWidth (juce::TabBarButton& button, int) override
    {
        int width = arialBold (fontHeight).getStringWidth (button.getButtonText().trim()) + padding;
        if (auto* picture = button.getExtraComponent())
            width += picture->getWidth();
        return width;
    }

    /** Drawn with this look's own tab shape and one line of text, which
        narrows rather than wraps. */
    void drawTabButton (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver, bool isMouseDown) override
    {
        juce::LookAndFeel_V2::drawTabButton (button, g, isMouseOver, isMouseDown);
    }
};

//==============================================================================
class SetupModule::Tabs : public juce::TabbedComponent,
                          public juce::ChangeBroadcaster
{
public:
    Tabs() : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop)
    {
        setTabBarDepth (SetupModule::tabDepth);
        setOutline (0);
    }

    void currentTabChanged (int, const juce::String&) override
    {
        auto& bar = getTabbedButtonBar();
        // All pictures are repainted, since the tab that was left must go dim as well as the new
        // one light up. A tab just being added has no picture yet, hence the null check.
        for (int i = 0; i < bar.getNumTabs(); ++i)
            if (auto* image = bar.getTabButton (i)->getExtraComponent())
                image->repaint();
        sendChangeMessage();
    }

    void addPicture (int index)
    {
        // The tab button owns its picture.
        if (auto* button = getTabbedButtonBar().getTabButton (index))
            button->setExtraComponent (new TabImage (getTabbedButtonBar(), index), juce::TabBarButton::beforeText);
    }
};

//==============================================================================
SetupModule::SetupModule()
    : looks (std::make_unique<TabLooks>()),
      tabs (std::make_unique<Tabs>())
{
    tabs->setLookAndFeel (looks.get());
    addAndMakeVisible (*tabs);
    tabs->addChangeListener (this);
    setWantsKeyboardFocus (true);
}

SetupModule::~SetupModule()
{
    // The listener goes first, so that the tab change caused by clearing the tabs is not reported.
    // The look must be detached before it is destroyed, as the tabs hold only a pointer to it.
    tabs->removeChangeListener (this);
    tabs->setLookAndFeel (nullptr);
    // The pages belong to others: take them out before the tabs go.
    tabs->clearTabs();
}

void SetupModule::addPage (const juce::String& name, juce::Component& page)
{
    // The last argument, false, leaves ownership of the page with the caller. The tab is appended,
    // so the picture below goes to the last index.
    tabs->addTab (name, juce::Colour (Palette::panelLight), &page, false);
    tabs->addPicture (tabs->getNumTabs() - 1);
}

int SetupModule::getNumPages() const { return tabs->getNumTabs(); }
int SetupModule::getCurrentPage() const { return tabs->getCurrentTabIndex(); }

void SetupModule::setCurrentPage (int index)
{
    // An index out of range is ignored and the current page stays, which also covers the arrow
    // keys when there are no pages.
    if (index >= 0 && index < tabs->getNumTabs())
        tabs->setCurrentTabIndex (index);
}

void SetupModule::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
}

void SetupModule::resized()
{
    tabs->setBounds (getLocalBounds().reduced (2));
}

bool SetupModule::keyPressed (const juce::KeyPress& key)
{
    // The comparison includes modifiers, so Shift or Ctrl with an arrow is not taken here. At the
    // first or last page the key changes nothing but still counts as handled.
    if (key == juce::KeyPress (juce::KeyPress::leftKey))
    {
        setCurrentPage (juce::jmax (0, getCurrentPage() - 1));
        return true;
    }
    if (key == juce::KeyPress (juce::KeyPress::rightKey))
    {
        setCurrentPage (juce::jmin (getNumPages() - 1, getCurrentPage() + 1));
        return true;
    }
    return false;
}

void SetupModule::windowOpened()
{
    // The callback runs before the current page is looked up, so a page it selects is the one
    // refreshed. Pages on other tabs are not refreshed here.
    if (onOpened)
        onOpened();
    Page::windowOpened();
    if (auto* shown = dynamic_cast<Page*> (tabs->getCurrentContentComponent()))
        shown->refreshAll();
}

// Change messages arrive later through the message loop, and several quick changes can merge into
// one call. The receiver should therefore ask for the current page instead of counting calls.
void SetupModule::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (onTabChanged)
        onTabChanged();
}

} // namespace orva
