#pragma once

#include "controls/ControlContext.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Page.h"
#include "model/ChangeMessage.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerTree.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace juce
{
    // JUCE's own step of the message loop; its public wrapper needs modal
    // loops, which this build leaves off.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace orva::test
{

/** Takes the tree's change records the way the change queue would. */
struct RecordingSink : ChangeSink
{
    void post (const ChangeMessage& m, bool) override { records.push_back (m); }

    /** Records that name this parameter. */
    int countFor (const Parameter* p) const
    {
        int n = 0;
        for (auto& r : records)
            if (r.parameter() == p)
                ++n;
        return n;
    }

    std::vector<ChangeMessage> records;
};

/** A whole mixer tree whose records are collected, and a page whose context
    points at its preferences: a control put into the page with hosted()
    reads that context as it would on an editor's page. */
class ControlFixture : public ::testing::Test
{
protected:
    ControlFixture()
        : root (buildMixerTree())
    {
        root->setChangeSink (&sink);
        host.setControlContext (&context);
    }

    ~ControlFixture() override
    {
        root->setChangeSink (nullptr);
    }

    /** Puts a control into the fixture's page, where it reads the context. */
    template <class Control>
    Control& hosted (Control& control)
    {
        host.addChildComponent (control);
        return control;
    }

    Parameter& param (const char* address)
    {
        auto* p = dynamic_cast<Parameter*> (root->findAddress (address));
        EXPECT_NE (p, nullptr) << address;
        return *p;
    }

    /** A value that arrives from the mixer: set mixer-side, announced with 'I'. */
    static void fromMixer (Parameter& p, int index) { p.setIndexFromMixer (index); }

    static void pumpMessages (int milliseconds = 20)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

        while (juce::Time::getMillisecondCounter() < end)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
    }

    std::unique_ptr<MixerRoot> root;
    RecordingSink sink;
    bool metersRunning = true;
    const ControlContext context { root->localPrefs, nullptr, [this] { return metersRunning; } };
    Page host;
};

//==============================================================================
/** Synthesised mouse events, delivered straight to a component. */
class Mouse
{
public:
    explicit Mouse (juce::Component& target) : c (target) {}

    void down (juce::Point<float> p, juce::ModifierKeys mods = {})
    {
        downPos = p;
        downTime = next();
        c.mouseDown (event (p, mods.withFlags (juce::ModifierKeys::leftButtonModifier), false));
    }

    void drag (juce::Point<float> p, juce::ModifierKeys mods = {})
    {
        c.mouseDrag (event (p, mods.withFlags (juce::ModifierKeys::leftButtonModifier), true));
    }

    void up (juce::Point<float> p, juce::ModifierKeys mods = {})
    {
        c.mouseUp (event (p, mods, true));
    }

    void enter (juce::Point<float> p)  { c.mouseEnter (event (p, {}, false)); }
    void exit (juce::Point<float> p)   { c.mouseExit (event (p, {}, false)); }

    void wheel (juce::Point<float> p, float deltaY)
    {
        juce::MouseWheelDetails w;
        w.deltaX = 0.0f;
        w.deltaY = deltaY;
        w.isReversed = false;
        w.isSmooth = false;
        w.isInertial = false;
        downTime = next();
        c.mouseWheelMove (event (p, {}, false), w);
    }

    /** A vertical drag from one point by dy pixels, in one move. */
    void dragBy (juce::Point<float> start, float dy, juce::ModifierKeys mods = {})
    {
        down (start, mods);
        drag (start.translated (0.0f, dy), mods);
        up (start.translated (0.0f, dy), mods);
    }

private:
    juce::Time next()
    {
        // Distinct times: JUCE drops a wheel event that repeats the last one's time.
        clock = clock + juce::RelativeTime::milliseconds (10);
        return clock;
    }

    juce::MouseEvent event (juce::Point<float> p, juce::ModifierKeys mods, bool dragged)
    {
        const auto now = next();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, mods,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &c, &c, now, downPos, downTime, 1, dragged);
    }

    juce::Component& c;
    juce::Point<float> downPos;
    juce::Time clock { juce::Time::getCurrentTime() };
    juce::Time downTime { clock };
};

inline juce::KeyPress key (int code) { return juce::KeyPress (code); }
inline juce::KeyPress character (juce::juce_wchar ch) { return juce::KeyPress ((int) ch, {}, ch); }

} // namespace orva::test
