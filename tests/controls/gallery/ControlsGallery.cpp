// A gallery of every bound control, meter and scale, drawn the way the editor
// draws them. It writes snapshots at GUI scale 1.0 and 2.0 for looking at
// (controls_gallery [output directory]) or shows them in a window at a GUI
// scale (controls_gallery --show [scale]), e.g. under xvfb-run.

#include "../BareXServer.h"

#include "controls/FaderScale.h"
#include "controls/ControlContext.h"
#include "controls/Page.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/FxButton.h"
#include "controls/FxFader.h"
#include "controls/FxRotary.h"
#include "controls/SquareSwitch.h"
#include "controls/LevelMeter.h"
#include "controls/MeterLight.h"
#include "controls/ImageSwitch.h"
#include "controls/ClickArea.h"
#include "controls/ScaledFader.h"
#include "controls/RadioButtonRow.h"
#include "controls/TickBox.h"
#include "controls/TextSwitch.h"
#include "controls/ValueSelector.h"
#include "controls/LinearFader.h"
#include "controls/Knob.h"
#include "controls/ValueBox.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerTree.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace orva;

namespace
{
    // Gives null both for an unknown address and for a node that is not a Parameter. Callers here
    // that dereference the result at once rely on the address being a parameter of the tree.
    Parameter* find (MixerRoot& root, const char* address)
    {
        return dynamic_cast<Parameter*> (root.findAddress (address));
    }

    // Stands in for a switch picture, so the gallery needs no image files. The image starts out
    // cleared, which leaves the corners outside the rounded rectangle transparent.
    juce::Image drawnSwitchImage (int w, int h, bool on)
    {
        juce::Image image (juce::Image::ARGB, w, h, true);
        juce::Graphics g (image);
        g.setColour (juce::Colour (on ? 0xff63a9ff : 0xff3e3e3e));
        g.fillRoundedRectangle (0.5f, 0.5f, (float) w - 1.0f, (float) h - 1.0f, 4.0f);
        g.setColour (juce::Colour (0xffededed));
        g.setFont (juce::Font ("Arial", 10.0f, juce::Font::bold));
        g.drawText (on ? "ON" : "OFF", 0, 0, w, h, juce::Justification::centred);
        return image;
    }

    /** One picture holding the off and on halves side by side. */
    juce::Image drawnPair (int w, int h)
    {
        // The off half lies at x = 0 and the on half at x = w, so a 40 by 20 button gets an 80 by
        // 20 picture.
        juce::Image image (juce::Image::ARGB, 2 * w, h, true);
        juce::Graphics g (image);
        g.drawImageAt (drawnSwitchImage (w, h, false), 0, 0);
        g.drawImageAt (drawnSwitchImage (w, h, true), w, 0);
        return image;
    }

    // Builds the whole sheet in its constructor: each add function places a group of controls and
    // binds some of them to parameters of the tree. The tree must outlive the gallery, and values
    // meant to show from the start have to be set before it is constructed.
    class Gallery : public Page
    {
    public:
        explicit Gallery (MixerRoot& r)
            : root (r),
              // Meters run as while a mixer is connected.
              context (r.localPrefs, nullptr, [] { return true; })
        {
            setControlContext (&context);
            // The add functions use fixed coordinates made for this size: the lowest panel ends at
            // y = 355 + 280 = 635 and the right-hand ones at x = 995.
            setSize (1000, 640);
            addFaders();
            addButtons();
            addTextControls();
            addMeters();
            addScales();
        }

        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colour (0xff212121));
            g.setColour (juce::Colour (0xff111111));
            // Panels go down before the captions, because the text lies on top of them. The
            // controls are child components, which JUCE paints after this method.
            for (auto& area : panels)
                g.fillRect (area);

            g.setColour (juce::Colour (0xffededed));
            g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
            for (auto& c : captions)
                g.drawText (c.text, c.area, juce::Justification::centred, false);
        }

        /** The fader whose value bubble the window shows, as under a mouse. */
        LinearFader* hoverTarget = nullptr;

    private:
        // The area is in gallery coordinates, since paint() draws the text itself rather than
        // using label components.
        struct Caption { juce::String text; juce::Rectangle<int> area; };

        // Takes ownership of a control, shows it at the given bounds and hands back a reference of
        // its concrete type for binding and set-up. The reference stays valid when the vector
        // grows, as the vector moves the pointers and not the controls.
        template <typename C>
        C& add (std::unique_ptr<C> c, juce::Rectangle<int> bounds, const juce::String& caption = {})
        {
            c->setBounds (bounds);
            addAndMakeVisible (*c);
            // The caption strip is 12 pixels high, starts one pixel below the control and reaches
            // 10 pixels past it on both sides: bounds of 10, 10, 60, 320 give 0, 331, 80, 12.
            if (caption.isNotEmpty())
                captions.push_back ({ caption, { bounds.getX() - 10, bounds.getBottom() + 1, bounds.getWidth() + 20, 12 } });
            // Taken before the move, after which c is null.
            auto& ref = *c;
            owned.push_back (std::move (c));
            return ref;
        }

        void addFaders()
        {
            panels.push_back ({ 5, 5, 470, 345 });

            // The channel faders are given the addresses of these flags, so they are static and
            // stay valid for as long as any fader exists.
            static bool stripOn = true, stripOff = false;
            auto& ch1 = add (std::make_unique<ScaledFader> (ScaledFader::Style::channel, 2, &stripOn), { 10, 10, 60, 320 }, "ScaledFader 0 knob");
            ch1.setKnobShown (true);
            ch1.bindFader (find (root, "/ch/01/mix/fader"));
            ch1.bindKnob (find (root, "/ch/01/mix/01/level"));
            // Levels are passed multiplied by 256, so -6 goes in as -1536. The first argument
            // picks the meter channel, of which this fader was built with two.
            ch1.updateLevel (0, -6 * 256);
            ch1.updateLevel (1, -20 * 256);
            ch1.updateReduction (-12 * 256);

            auto& ch2 = add (std::make_unique<ScaledFader> (ScaledFader::Style::channel, 1, &stripOff), { 75, 10, 60, 320 }, "ScaledFader 0 off");
            ch2.bindFader (find (root, "/ch/02/mix/fader"));
            ch2.updateLevel (0, -40 * 256);

            auto& small1 = add (std::make_unique<ScaledFader> (ScaledFader::Style::meter80), { 140, 10, 40, 200 }, "ScaledFader 1");
            small1.bindFader (find (root, "/ch/03/mix/fader"));
            small1.updateLevel (0, -25 * 256);
            auto& small2 = add (std::make_unique<ScaledFader> (ScaledFader::Style::meter60), { 185, 10, 40, 200 }, "ScaledFader 2");
            small2.bindFader (find (root, "/ch/04/mix/fader"));
            small2.updateLevel (0, -3 * 256);
            auto& send = add (std::make_unique<ScaledFader> (ScaledFader::Style::send), { 230, 10, 40, 200 }, "ScaledFader 3");
            send.bindFader (find (root, "/ch/01/mix/02/level"));

            auto& v = add (std::make_unique<LinearFader>(), { 280, 10, 30, 200 }, "LinearFader");
            v.bind (find (root, "/ch/01/preamp/rtntrim"));
            // A plain pointer into owned, used later by ScaledGallery::showHoverBubble().
            hoverTarget = &v;
            auto& h = add (std::make_unique<LinearFader> (LinearFader::FaderKind::horizontal), { 320, 10, 140, 24 }, "LinearFader horiz.");
            h.bind (find (root, "/ch/01/mix/pan"));

            auto& r1 = add (std::make_unique<Knob>(), { 320, 60, 40, 40 }, "Knob");
            r1.bind (find (root, "/ch/01/preamp/hpf"));
            auto& r2 = add (std::make_unique<Knob>(), { 370, 60, 40, 40 }, "Knob");
            r2.bind (find (root, "/ch/01/eq/1/g"));
            r2.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xff63a9ff));
            // Bound like its neighbours and then disabled, so the disabled look can be compared
            // with the normal one.
            auto& r3 = add (std::make_unique<Knob>(), { 420, 60, 40, 40 }, "disabled");
            r3.bind (find (root, "/ch/01/eq/1/f"));
            r3.setEnabled (false);

            // The image passed is a null juce::Image, so this knob is shown without a film strip,
            // although 65 frames are declared.
            auto& fr = add (std::make_unique<FxRotary> (juce::Image(), 65), { 320, 125, 40, 40 }, "FxRotary");
            fr.bind (find (root, "/ch/01/eq/2/g"));
            auto& ff = add (std::make_unique<FxFader>(), { 380, 125, 30, 120 }, "FxFader");
            ff.bind (find (root, "/ch/01/eq/2/f"));
        }

        void addButtons()
        {
            panels.push_back ({ 480, 5, 515, 150 });

            auto& plain = add (std::make_unique<TextSwitch>(), { 490, 12, 60, 24 });
            plain.setButtonText ("Off");
            auto& lit = add (std::make_unique<TextSwitch>(), { 555, 12, 60, 24 });
            lit.setButtonText ("On");
            // main() sets this parameter to 1 before the gallery is built, so the button shows its
            // lit state next to the unbound one.
            lit.bind (find (root, "/ch/05/mix/on"));

            auto& solo = add (std::make_unique<TextSwitch> ("Solo", juce::Colour (0xfffed641)), { 620, 12, 60, 24 });
            solo.setButtonText ("Solo");
            solo.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffff4242));
            auto& soloOn = add (std::make_unique<TextSwitch> ("Solo", juce::Colour (0xfffed641)), { 685, 12, 60, 24 });
            soloOn.setButtonText ("Solo");
            soloOn.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffff4242));
            // There is no parameter behind this button. Its lit state is set by hand, and without
            // a notification, since nothing has to react.
            soloOn.setToggleState (true, juce::dontSendNotification);
            auto& tiny = add (std::make_unique<TextSwitch>(), { 750, 12, 40, 12 });
            tiny.setButtonText ("1");

            auto& g1 = add (std::make_unique<SquareSwitch> ("X"), { 490, 45, 24, 24 });
            g1.setToggleState (true, juce::dontSendNotification);
            add (std::make_unique<SquareSwitch> ("Y"), { 520, 45, 24, 24 });
            auto& g3 = add (std::make_unique<SquareSwitch> ("1"), { 550, 45, 24, 24 });
            g3.setFilled (false);
            auto& g4 = add (std::make_unique<SquareSwitch> ("2"), { 580, 45, 24, 24 });
            g4.setFilled (false);
            g4.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff63a9ff)); // owners of outlined squares choose a lit text
            g4.setToggleState (true, juce::dontSendNotification);

            auto& tick = add (std::make_unique<TickBox> ("Fine"), { 615, 45, 80, 24 });
            // Both boxes are bound to the localPrefs that the context also hands to the controls,
            // so a click in the window changes the preferences of the running gallery.
            tick.bind (root.localPrefs->fdrfine);
            auto& tick2 = add (std::make_unique<TickBox> ("Wheel off"), { 700, 45, 90, 24 });
            tick2.bind (root.localPrefs->mousewheeloff);

            auto& img = add (std::make_unique<ImageSwitch>(), { 800, 12, 40, 20 });
            // ImageSwitch takes the two states as separate pictures, while the FxButton below
            // takes one picture of double width.
            img.setImagePair (drawnSwitchImage (40, 20, false), drawnSwitchImage (40, 20, true));
            img.bind (find (root, "/ch/06/mix/on"));
            auto& fx = add (std::make_unique<FxButton> (drawnPair (40, 20)), { 850, 12, 40, 20 });
            fx.bind (find (root, "/ch/07/mix/on"));
            add (std::make_unique<ClickArea>(), { 900, 12, 40, 20 });

            // The words stand in the order of the parameter's index. main() sets the type to 2, so
            // the third one, "PEQ", is lit.
            auto& row = add (std::make_unique<RadioButtonRow> (juce::StringArray { "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut" }, false),
                             { 490, 80, 330, 22 });
            row.bind (find (root, "/ch/01/eq/1/type"));
            // Laid out as a column, in contrast to the row above, and left without a parameter.
            auto& column = add (std::make_unique<RadioButtonRow> (juce::StringArray { "IN", "PRE", "POST" }, true), { 830, 45, 70, 60 });
            column.setGaps (0, -1, 4);
        }

        void addTextControls()
        {
            auto& combo = add (std::make_unique<ValueSelector>(), { 490, 115, 120, 22 });
            // Bound to the same parameter as the button row, so the two can be compared. The words
            // go in before bind(), so that the current index finds its item.
            combo.addParameterWords (*find (root, "/ch/01/eq/1/type"));
            combo.bind (find (root, "/ch/01/eq/1/type"));
            auto& box = add (std::make_unique<ValueBox>(), { 620, 115, 90, 22 });
            box.setShowsUnitSuffix (true);
            box.bind (find (root, "/ch/01/eq/1/g"));
            auto& name = add (std::make_unique<ValueBox>(), { 720, 115, 100, 22 });
            name.bind (find (root, "/ch/01/config/name"));
            // Left unbound on purpose of comparison: such a box is empty and read-only.
            add (std::make_unique<ValueBox>(), { 830, 115, 60, 22 });
        }

        void addMeters()
        {
            panels.push_back ({ 480, 160, 515, 190 });
            // One level for each meter type of the loop below. Adding a type there needs another
            // entry here.
            const int values[] = { -3, -15, -30, -9, -4, -6, -20 };

            for (int t = 0; t <= 6; ++t)
            {
                // The types from smallReduction9 on are drawn 5 pixels wide and get a short
                // caption, as the long one would run into its neighbour's at a spacing of 55
                // pixels.
                const bool small = t >= (int) LevelMeter::Type::smallReduction9;
                const juce::Rectangle<int> area (490 + 55 * t, 170, small ? 5 : (t == 1 ? 24 : 40), 145);
                auto& m = add (std::make_unique<LevelMeter> (static_cast<LevelMeter::Type> (t), t <= 1 ? 2 : 1), area, (small ? "g" : "LevelMeter ") + juce::String (t));
                // Scaled by 256 like the fader levels. The second channel is set 6 lower, so the
                // two bars of a stereo meter can be told apart: -3 and -9 for type 0.
                m.update (0, values[t] * 256);
                m.update (1, (values[t] - 6) * 256);
            }

            for (int i = 0; i < 8; ++i)
            {
                auto& led = add (std::make_unique<MeterLight> (i < 4 ? MeterLight::Type::red : MeterLight::Type::imagePair), { 890, 170 + 7 * i, 15, 5 });
                // Lights 0 to 3 are red and 4 to 7 use the image pair. Lighting from 3 on shows
                // the red type in both states, and the image type lit.
                led.setOn (i >= 3);
            }
            // Added by hand, because one caption serves the whole column: the last light ends at y
            // = 170 + 49 + 5 = 224.
            captions.push_back ({ "LEDs", { 880, 228, 35, 12 } });

            for (int i = 0; i < 2; ++i)
            {
                auto& bar = add (std::make_unique<MeterBar> (i == 0 ? MeterBar::BarType::risingLevel : MeterBar::BarType::hangingBlue),
                                 { 930 + 20 * i, 170, 10, 145 }, i == 0 ? "xM 0" : "xM 1");
                // Unlike LevelMeter::update(), this takes a plain float without the factor of 256.
                bar.setLevel (i == 0 ? 0.0f : -30.0f);
            }
        }

        void addScales()
        {
            panels.push_back ({ 5, 355, 990, 280 });

            // Goes through the style numbers 0 to 10. At 88 pixels each, the last scale starts at
            // x = 895 and still fits the panel.
            for (int t = 0; t <= 10; ++t)
            {
                const bool wide = t == 3 || t == 9;
                auto& s = add (std::make_unique<FaderScale> (static_cast<FaderScale::Style> (t)), { 15 + 88 * t, 365, wide ? 70 : 42, 130 }, "scale " + juce::String (t));
                // Style 9 is given its five labels here. The other scales keep what they draw by
                // themselves.
                if (t == 9)
                    s.setLabels ({ "Low", "LoMid", "Mid", "HiMid", "High" }, 40);
            }

            auto& dim = add (std::make_unique<FaderScale> (FaderScale::Style::faderLevel), { 15, 510, 42, 110 }, "scale 6 dim");
            // A further faderLevel scale, below the row, with its brightness switched off. The
            // number in its caption is fixed text and does not follow the enum.
            dim.setBright (false);
        }

        MixerRoot& root;
        // Declared before owned: members are destroyed in reverse order, so the controls go first
        // and the context they were given is still there.
        const ControlContext context;
        std::vector<std::unique_ptr<juce::Component>> owned;
        std::vector<juce::Rectangle<int>> panels;
        std::vector<Caption> captions;
    };

    bool writePng (const juce::Image& image, const juce::File& file)
    {
        // juce::FileOutputStream appends to an existing file, so without this a second run would
        // put the new picture behind the old bytes.
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat png;
        // The stream is checked before writing, so a path that cannot be opened gives false, just
        // like a failed write.
        return out.openedOk() && png.writeImageToStream (image, out);
    }

    // Frames the content in the --show mode. Closing it does not delete it; it ends the dispatch
    // loop, and main() then destroys it on return.
    class GalleryWindow : public juce::DocumentWindow
    {
    public:
        explicit GalleryWindow (juce::Component* content)
            : DocumentWindow ("ORVA-Edit controls", juce::Colour (0xff111111), closeButton)
        {
            setUsingNativeTitleBar (true);
            // Hands the content over to the window, which deletes it. The true makes the window
            // take its size from the content.
            setContentOwned (content, true);
            setVisible (true);
        }

        void closeButtonPressed() override { juce::JUCEApplicationBase::quit(); }
    };

    /** The gallery drawn at a GUI scale, the way the editor scales its content. */
    class ScaledGallery : public juce::Component
    {
    public:
        // The transform scales drawing and mouse positions alike, while the gallery keeps its own
        // 1000 by 640 layout. This component therefore needs the scaled size: 1500 by 960 at a
        // scale of 1.5.
        ScaledGallery (MixerRoot& root, float scale)
            : gallery (root)
        {
            gallery.setTransform (juce::AffineTransform::scale (scale));
            addAndMakeVisible (gallery);
            setSize ((int) (gallery.getWidth() * scale), (int) (gallery.getHeight() * scale));
        }

        // Calls the fader's mouseEnter() with a made-up event at its centre, so the bubble opens
        // without a real pointer over it. Position and components are all the fader's own, and no
        // button or click is reported.
        void showHoverBubble()
        {
            auto& fader = *gallery.hoverTarget;
            const auto centre = fader.getLocalBounds().getCentre().toFloat();
            const auto now = juce::Time::getCurrentTime();
            fader.mouseEnter (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), centre, {},
                                                juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                                &fader, &fader, now, centre, now, 0, false));
        }

        Gallery gallery;
    };
}

int main (int argc, char** argv)
{
    const juce::String first = argc > 1 ? juce::String (argv[1]) : juce::String();
    const bool show = first == "--show";

    // Done in window mode alone, and before JUCE is started below.
    if (show)
        orva::test::internWindowManagerAtoms();

    // Declared first and so destroyed last: look-and-feel, tree and controls are all gone before
    // JUCE shuts down.
    juce::ScopedJuceInitialiser_GUI gui;
    ControlLookAndFeel lookAndFeel;
    // JUCE keeps just the pointer. Both ways out of main() reset it to null before this local
    // object is destroyed.
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    auto root = buildMixerTree();
    // The values go in before a gallery exists, because its controls pick them up when they are
    // bound.
    find (*root, "/ch/01/mix/fader")->setIndex (767);
    find (*root, "/ch/02/mix/fader")->setIndex (400);
    find (*root, "/ch/03/mix/fader")->setIndex (900);
    find (*root, "/ch/04/mix/fader")->setIndex (300);
    find (*root, "/ch/01/mix/02/level")->setIndex (120);
    find (*root, "/ch/01/mix/01/level")->setIndex (100);
    find (*root, "/ch/01/preamp/rtntrim")->setIndex (100);
    find (*root, "/ch/01/mix/pan")->setIndex (30);
    find (*root, "/ch/01/preamp/hpf")->setIndex (40);
    find (*root, "/ch/01/eq/1/g")->setReal (4.5f);
    find (*root, "/ch/01/eq/1/f")->setIndex (150);
    find (*root, "/ch/01/eq/1/type")->setIndex (2);
    find (*root, "/ch/01/eq/2/g")->setIndex (90);
    find (*root, "/ch/01/eq/2/f")->setIndex (60);
    find (*root, "/ch/01/config/name")->setText ("Vocals", 6);
    find (*root, "/ch/05/mix/on")->setIndex (1);
    find (*root, "/ch/06/mix/on")->setIndex (1);
    root->localPrefs->fdrfine->setIndex (1);

    if (show)
    {
        // The editor scales its whole content the same way.
        const float scale = argc > 2 ? juce::jlimit (0.5f, 3.0f, (float) std::atof (argv[2])) : 1.0f;
        // The window becomes the owner of this raw pointer. A scale argument outside 0.5 to 3 is
        // pulled to the nearer end, and text that is not a number reads as 0 and so gives 0.5.
        auto* content = new ScaledGallery (*root, scale);
        GalleryWindow window (content);
        window.setTopLeftPosition (0, 0);
        // The callback is delivered by the dispatch loop started on the next line, so the window
        // has half a second of running before the bubble opens.
        juce::Timer::callAfterDelay (500, [content] { content->showHoverBubble(); });
        // Blocks until closeButtonPressed() calls quit().
        juce::MessageManager::getInstance()->runDispatchLoop();
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        return 0;
    }

    // A relative name is taken from the working directory, while getChildFile() uses an absolute
    // path as it stands. With no argument the pictures land in the working directory itself.
    const juce::File directory = first.isNotEmpty() ? juce::File::getCurrentWorkingDirectory().getChildFile (first)
                                                    : juce::File::getCurrentWorkingDirectory();
    directory.createDirectory();
    int failures = 0;

    {
        // Lives in its own block, so the controls are destroyed before the default look-and-feel
        // is cleared. Snapshots are drawn off screen and need no window.
        Gallery gallery (*root);
        for (float scale : { 1.0f, 2.0f })
        {
            // The scale is cut to a whole number for the name, giving gallery-1x.png and
            // gallery-2x.png. A scale of 1.5 would get the name of 1.0 and replace its file.
            const auto file = directory.getChildFile ("gallery-" + juce::String ((int) scale) + "x.png");
            const auto image = gallery.createComponentSnapshot (gallery.getLocalBounds(), true, scale);
            // A failed picture is counted and the loop goes on, so the other scale is still
            // written. Any failure turns the exit code into 1.
            if (writePng (image, file))
                std::printf ("wrote %s\n", file.getFullPathName().toRawUTF8());
            else
                ++failures;
        }
    }

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return failures == 0 ? 0 : 1;
}
