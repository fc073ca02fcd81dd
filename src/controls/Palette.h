#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orva
{

/** The editor's colours, all in one place: the look and feel, the controls
    and every page draw with these names, never with numbers of their own. */
namespace Palette
{
    constexpr juce::uint32 accent = 0xff63a9ff;        // accent and selection
    constexpr juce::uint32 text = 0xffededed;
    constexpr juce::uint32 outline = 0xff4b4b4b;
    constexpr juce::uint32 inactive = 0xff808080;
    constexpr juce::uint32 inactiveLight = 0xff8a8a8a;
    constexpr juce::uint32 secondaryText = 0xffa8a8a8;  // small print beside a list's names
    constexpr juce::uint32 sectionFrame = 0xffbdbbba;
    constexpr juce::uint32 black = 0xff000000;
    constexpr juce::uint32 white = 0xffffffff;
    constexpr juce::uint32 transparent = 0x00000000;
    constexpr juce::uint32 transparentWhite = 0x00ffffff;

    // Panel backgrounds, darkest first
    constexpr juce::uint32 panelDarkest = 0xff111111;  // main and alert windows, lists, selectors
    constexpr juce::uint32 panel = 0xff212121;         // pages
    constexpr juce::uint32 listBackground = 0xff2a2a2a;
    constexpr juce::uint32 panelGroove = 0xff2f2f2f;   // grooves, the meter window
    constexpr juce::uint32 panelLight = 0xff3e3e3e;    // utility windows, setup tabs
    constexpr juce::uint32 dialog = 0xff515050;        // progress boxes, the key editor

    // Windows
    constexpr juce::uint32 scrollThumb = 0xff00b5f6;
    constexpr juce::uint32 closeButton = 0xffdd1100;
    constexpr juce::uint32 minimiseButton = 0xffaa8811;
    constexpr juce::uint32 pinButton = 0xff119911;
    constexpr juce::uint32 tabInactive = 0xff2d2d2d;

    // Sliders
    constexpr juce::uint32 sliderThumb = 0xfffffaf8;
    constexpr juce::uint32 rotaryOutline = 0xff8a8a8a;
    constexpr juce::uint32 faderThumb = 0xff212121;
    constexpr juce::uint32 faderTrack = 0xff212121;
    constexpr juce::uint32 faderGrooveLight = 0xff3b3b3b;
    constexpr juce::uint32 rotaryThumb = 0xff9f2f2f;
    constexpr juce::uint32 rotaryFill = 0xfffdbb30;
    constexpr juce::uint32 rotaryShade = 0x66000000;
    constexpr juce::uint32 rotaryValueText = 0xffffff00;
    constexpr juce::uint32 disabledFill = 0x80808080;

    // Fader caps, drawn rather than loaded
    constexpr juce::uint32 capTop = 0xff6a6a6a;
    constexpr juce::uint32 capBottom = 0xff202020;
    constexpr juce::uint32 capRidge = 0x30ffffff;
    constexpr juce::uint32 capEdge = 0xff0c0c0c;
    constexpr juce::uint32 smallCapTop = 0xff7a7a7a;
    constexpr juce::uint32 smallCapBottom = 0xff2a2a2a;
    constexpr juce::uint32 pointerEdge = 0xff303030;

    // Buttons
    constexpr juce::uint32 buttonOff = 0xff8a8a8a;
    constexpr juce::uint32 plainButton = panelGroove;   // the body of a button that sets no colours
    constexpr juce::uint32 cancelText = 0xffffff00;     // the setup pages' "CANCEL"
    constexpr juce::uint32 applyText = 0xff00ff00;      // and "APPLY"
    constexpr juce::uint32 SquareSwitchOff = dialog;
    constexpr juce::uint32 stripMuteText = 0xffff4242;
    constexpr juce::uint32 stripSoloText = 0xfffed641;
    constexpr juce::uint32 stripGreenText = 0xff22ff22;

    // Meters
    constexpr juce::uint32 meterGreen = 0xff00ec27;
    constexpr juce::uint32 meterYellow = 0xffffff00;
    constexpr juce::uint32 meterRed = 0xffff0000;
    constexpr juce::uint32 meterBlue = 0xff2070ff;
    constexpr juce::uint32 meterShade = 0x50000000;
    constexpr juce::uint32 ledOff = 0xff4d0000;
    constexpr juce::uint32 ledAmber = 0xffffb000;
    constexpr juce::uint32 ledAmberOff = 0xff3a2a00;

    // Strip colours: the eight base colours a strip or DCA can be given
    // (its colour index 0..7; 8..15 draw the same colours inverted).
    constexpr juce::uint32 stripColours[8] = {
        0xff000000, // black
        0xfffb3333, // red
        0xff63ff67, // green
        0xffe6fb33, // yellow
        0xff0060ff, // blue
        0xfffb33f4, // magenta
        0xff80e0ff, // cyan
        0xffffffff  // white
    };

    // Channel strips
    constexpr juce::uint32 stripMuteBody = 0xff515050; // an unmuted channel, an inverted mute's off state
    constexpr juce::uint32 stripDcaLabel = 0xfffffaf8;
    constexpr juce::uint32 stripSoloOn = stripSoloText;
    constexpr juce::uint32 tabPage = panelLight;
    constexpr juce::uint32 headAmpGain = 0xfffb8c33;   // a head amp's gain bar (a USB trim's is accent)

    // Main section
    constexpr juce::uint32 muteGroupOn = 0xffff4243;
    constexpr juce::uint32 layerButton = panelDarkest;

    // User sections' move pad: the veil over the strips, the strip picked
    // up (the accent at half alpha) and the mark where it will land
    constexpr juce::uint32 movePadVeil = 0x6f747678;
    constexpr juce::uint32 movePadPicked = 0x7f63a9ff;
    constexpr juce::uint32 movePadDrop = 0xffff0000;

    // EQ and dynamics curves and their editors
    constexpr juce::uint32 curveBackground = black;    // shared by every curve and graph
    constexpr juce::uint32 curveGrid = 0xff555555;
    constexpr juce::uint32 lowCutCurve = 0xff2e79ff;   // the low cut drawn alone; graphic EQ bars
    constexpr juce::uint32 lowCutHandle = 0xffa6f3f7;  // the low cut's handle on input channels
    constexpr juce::uint32 analyserBars = 0x5563a9ff;  // the analyser behind the EQ curve
    constexpr juce::uint32 rtaBars = 0xff00a0ff;       // the analyser's bars
    constexpr juce::uint32 rtaPeak = 0xff80ffff;       // its held peaks
    constexpr juce::uint32 labelBacking = 0xc0000000;  // under the source's name on the spectrograph
    constexpr juce::uint32 geqFaderArea = 0xff161718;  // behind the graphic EQ's band faders
    // Bands 1..6: "Low", "Low2", "LoMid", "HiMid", "High2", "High"
    constexpr juce::uint32 eqBands[6] = { 0xff00ccc9, 0xff23727f, 0xffec008c, 0xffffa800, 0xff39b54a, 0xffed1c24 };

    // Routing matrix: the cell under the mouse, its row and column
    constexpr juce::uint32 routingHover = 0x5063a9ff;

    // Name and colour selector
    constexpr juce::uint32 selectorNameText = 0x99ffffff;
    constexpr juce::uint32 selectorNameBack = 0xff1a2629;
    constexpr juce::uint32 selectorNameOutline = 0x66ffffff;
    constexpr juce::uint32 selectorHighlight = 0x88ff8000;
    constexpr juce::uint32 selectorCaret = 0xffff8000;
    constexpr juce::uint32 selectorListBack = sliderThumb;

    // Effects: the rack, the effect window and the fronts of the effect units
    constexpr juce::uint32 rackName = 0xfffffaf8;
    constexpr juce::uint32 effectWindowFrame = sectionFrame;
    constexpr juce::uint32 faceReverb = 0xff2c3c52;
    constexpr juce::uint32 faceDelay = 0xff3e3052;
    constexpr juce::uint32 faceModulation = 0xff1f4a44;
    constexpr juce::uint32 faceEq = 0xff5a4a2a;
    constexpr juce::uint32 faceDynamics = 0xff542a2a;
    constexpr juce::uint32 faceColour = 0xff2f4f2a;   // enhancers, exciters, imager
    constexpr juce::uint32 faceDrive = 0xff4a2f1c;    // amps, tubes
    constexpr juce::uint32 facePitch = 0xff2a4658;
    constexpr juce::uint32 faceShine = 0x26ffffff;    // the light edge of a front
    constexpr juce::uint32 faceShade = 0x59000000;    // the dark edge and the recesses
    constexpr juce::uint32 faceScrew = 0xffa0a0a0;
    constexpr juce::uint32 faceLegend = 0xffd8d8d8;   // parameter names printed on a front
    constexpr juce::uint32 faceValue = 0xffffd75e;    // the value under a control
    constexpr juce::uint32 switchLit = 0xffff9a1a;
    constexpr juce::uint32 switchDark = 0xff3a2a10;
    constexpr juce::uint32 tapLit = 0xffff3030;
}

} // namespace orva
