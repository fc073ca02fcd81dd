/*
 * Lays out one destination group: row labels, the matrix in a sideways scrolling viewport, and for
 * some modes preset buttons and a default tap list. The page writes no routing itself: the matrix
 * patches, a tap click comes back through onTapChoice and opens a TapSelector, and a preset click
 * goes out through choosePreset with the page's mode. The layout depends on the matrix's size, so
 * a new model class has to arrive through setModelClass here, not at the matrix directly.
 */
#include "RoutingPage.h"
#include "controls/ControlRule.h"

#include "TapSelector.h"
#include "controls/BoundControlList.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/RoutingModes.h"
#include "scenes/RoutingPresets.h"

namespace orva
{

namespace
{
    constexpr int controlHeight = 24, presetWidth = 112, tapBoxWidth = 160, tapLabelWidth = 124;
    constexpr const char* defaultTapLabel = "Default Signal Tap:";
}

RoutingPage::RoutingPage (MixerRoot& mixer, EditorState& local, int mode, std::function<void (int, int)> choose)
    : matrix (mixer, local, mode), choosePreset (std::move (choose))
{
    setName (RoutingModes::tabText (mode));
    // The matrix is a member, so the viewport must not delete it, hence the false.
    viewport.setViewedComponent (&matrix, false);
    // Scrolling is horizontal only. The row labels are painted on the page itself and would lose
    // their rows if the matrix moved vertically.
    viewport.setScrollBarsShown (false, true);
    addAndMakeVisible (viewport);
    matrix.onTapChoice = [this] (Parameter& tap, juce::Rectangle<int> cell) { showTapChoice (tap, cell); };

    if (hasDefaultTap())
    {
        defaultTap.addItem ("keep active tap", 1);
        // Tap t gets id t + 2, as id 1 is the entry that keeps the tap. The order matches
        // RoutingMatrix::patch, which reads index 0 as keep and index n as tap n - 1.
        for (int t = 0; t < TapSelector::entries; ++t)
            defaultTap.addItem (TapSelector::word (t), t + 2);
        defaultTap.bind (local.routing->routtapsel);
        addAndMakeVisible (defaultTap);
    }

    for (int b = 0; b < (int) presets.size(); ++b)
        if (hasPresets())
        {
            presets[(size_t) b].setButtonText (RoutingPresets::buttonText (mode, b));
            presets[(size_t) b].setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
            presets[(size_t) b].addListener (this);
            addAndMakeVisible (presets[(size_t) b]);
        }
}

RoutingPage::~RoutingPage()
{
    // Pages without presets never added the listener; removing it there does nothing.
    for (auto& b : presets)
        b.removeListener (this);
}

bool RoutingPage::hasDefaultTap() const noexcept
{
    const int mode = getMode();
    return mode == RoutingModes::usbSends || mode == RoutingModes::strata || mode == RoutingModes::auxOut;
}

bool RoutingPage::hasPresets() const noexcept
{
    // The first button's text decides for the whole row of buttons.
    return RoutingPresets::buttonText (getMode(), 0) != nullptr;
}

void RoutingPage::addControlsTo (BoundControlList& controls)
{
    if (hasDefaultTap())
        controls.add (defaultTap);
}

juce::Button* RoutingPage::getPresetButton (int button) noexcept
{
    return hasPresets() && button >= 0 && button < (int) presets.size() ? &presets[(size_t) button] : nullptr;
}

void RoutingPage::setModelClass (int modelClass)
{
    matrix.setModelClass (modelClass);
    // The matrix has changed its size but the page has not, so the layout has to be run by hand.
    resized();
    repaint();
}

void RoutingPage::showTapChoice (Parameter& tap, juce::Rectangle<int> cellArea)
{
    // The area comes in matrix coordinates. Converting from the matrix itself accounts for how far
    // it is scrolled.
    ControlRule::callOut (std::make_unique<TapSelector> (tap), matrix.localAreaToGlobal (cellArea));
}

void RoutingPage::buttonClicked (juce::Button* b)
{
    for (int i = 0; i < (int) presets.size(); ++i)
        if (b == &presets[(size_t) i] && choosePreset)
            choosePreset (getMode(), i);
}

void RoutingPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (13.0f));

    // The labels start below the heading band, level with the matrix's first row.
    const int top = viewport.getY() + matrix.headingHeight();
    for (int r = 0; r < matrix.rows(); ++r)
        g.drawText (RoutingModes::rowLabel (getMode(), r), margin, top + r * RoutingMatrix::cell, labelWidth - 2,
                    RoutingMatrix::cell, juce::Justification::centredLeft, false);

    if (hasDefaultTap())
        g.drawText (defaultTapLabel, defaultTap.getX() - tapLabelWidth, defaultTap.getY(), tapLabelWidth - 4,
                    controlHeight, juce::Justification::centredRight, false);
}

void RoutingPage::resized()
{
    const int left = margin + labelWidth;
    const int room = getWidth() - left - margin;
    const bool scrolls = matrix.getWidth() > room;
    // A scroll bar gets height of its own, or it would cover the last rows.
    const int height = matrix.getHeight() + (scrolls ? viewport.getScrollBarThickness() : 0);
    viewport.setBounds (left, margin, juce::jmin (room, matrix.getWidth()), height);

    // Beside a narrow matrix there is room for the buttons; below a wide one.
    const int besideX = viewport.getRight() + 16;
    // Beside needs room for one button and the margin, right of a 16 pixel gap. The buttons then
    // run downwards in steps of 24 + 6 = 30 pixels, otherwise rightwards in steps of 112 + 6 =
    // 118.
    const bool beside = getWidth() - besideX >= presetWidth + margin;
    int x = beside ? besideX : left;
    int y = beside ? margin + matrix.headingHeight() : viewport.getBottom() + 8;

    for (auto& b : presets)
    {
        // Buttons are placed even on a page that shows none, so x and y move on and the default
        // tap keeps its place after them.
        b.setBounds (x, y, presetWidth, controlHeight);
        if (beside)
            y += controlHeight + 6;
        else
            x += presetWidth + 6;
    }

    // The default tap follows the presets, its label before it.
    if (hasDefaultTap())
        defaultTap.setBounds (beside ? besideX + tapLabelWidth : x + tapLabelWidth, beside ? y : viewport.getBottom() + 8,
                              tapBoxWidth, controlHeight);
}

} // namespace orva
