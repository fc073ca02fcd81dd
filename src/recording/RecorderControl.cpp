/*
 * Shows and drives the USB recorder: transport, a browser for the stick's files, the sources of
 * the two recorded channels, times and meters. What the user does is written to the parameters
 * under mixer.stat, and recordArrived takes each change that comes in and redraws the part that
 * depends on it. TapeTransport decides the states and builds the paths. Two members tie the list
 * together: current is the row of the recorder's file, and listing is a count that moves on when
 * the rows may have changed, so that clicks on an old list are not paired with a new one.
 * windowOpened and windowClosed bracket the meter subscription.
 */
#include "RecorderControl.h"

#include "controls/NameFont.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/Parameter.h"
#include "model/RoutedOutput.h"
#include "model/TapeStatus.h"
#include "surface/SectionIcons.h"
#include "surface/SectionLooks.h"

namespace orva
{

namespace
{
    using Icon = SectionIcons::Icon;
    // In the order of TapeTransport::Button, because buttonClicked casts a button's index straight
    // to that type.
    constexpr Icon transportIcons[] = { Icon::stop, Icon::play, Icon::rewind, Icon::fastForward, Icon::record };
    // In the order of the zones stripPress switches on; an icon moved here would no longer match
    // what its zone does.
    constexpr Icon stripIcons[] = { Icon::stop, Icon::play, Icon::pause, Icon::rewind, Icon::fastForward, Icon::record };
    // Column ids, not positions; JUCE does not allow 0 as an id.
    constexpr int numberColumn = 1, titleColumn = 2;
    constexpr float titleHeight = 20.0f;
    constexpr int stripY = 96, stripHeight = 30;

    // The position in this list is the parameter's index, so the order matters: 16 channels, 2
    // aux, 8 effect returns, 6 buses, 4 sends and 2 mains make 38 names.
    juce::StringArray sourceNames()
    {
        juce::StringArray n;
        for (int k = 1; k <= 16; ++k)
            n.add ("Channel " + juce::String (k).paddedLeft ('0', 2));
        n.addArray ({ "Aux In L", "Aux In R" });
        for (int k = 1; k <= 4; ++k)
            n.addArray ({ "FX " + juce::String (k) + " L", "FX " + juce::String (k) + " R" });
        for (int k = 1; k <= 6; ++k)
            n.add ("Bus " + juce::String (k));
        for (int k = 1; k <= 4; ++k)
            n.add ("FX Send " + juce::String (k));
        n.addArray ({ "Main L", "Main R" });
        return n;
    }

    const juce::StringArray tapNames { "Analog", "Analog + Mute", "Input", "Input + Mute", "Pre EQ", "Pre EQ + Mute",
                                       "Post EQ", "Post EQ + Mute", "Pre Fader", "Pre Fader + Mute", "Post Fader" };

    // Fills a selector and binds it to p. Without a parameter the list stays empty and unbound.
    void fill (ValueSelector& list, Parameter* p, const juce::StringArray& names)
    {
        if (p == nullptr)
            return;
        // The fixed names are used if there is exactly one for each position; with another count
        // they would label the wrong values, so the parameter's own words are taken. Ids start at
        // 1 because 0 means no selection in a JUCE combo box.
        if (p->positionCount() == names.size())
            list.addItemList (names, 1);
        else
            list.addParameterWords (*p);
        list.bind (p);
    }

    // Decodes explicitly as UTF-8: juce::String's plain char constructor expects ASCII.
    juce::String fromUtf8 (const std::string& s)
    {
        return juce::String::fromUTF8 (s.data(), (int) s.size());
    }

    void styleText (juce::Label& l, float size)
    {
        l.setFont (ControlLookAndFeel::arial (size));
        l.setColour (juce::Label::textColourId, juce::Colour (Palette::text));
        l.setColour (juce::Label::backgroundColourId, juce::Colour (Palette::panelDarkest));
        // A scale of 1 keeps long text at its normal width instead of squeezing it to fit.
        l.setMinimumHorizontalScale (1.0f);
    }
}

// Holds the mixer by reference, so the mixer must outlive the page. The links may be empty; they
// are tested before each call.
RecorderControl::RecorderControl (MixerRoot& m, Links lk)
    : Page ("RecorderControl"),
      mixer (m),
      links (std::move (lk))
{
    for (size_t k = 0; k < transportButtons.size(); ++k)
    {
        auto& b = transportButtons[k];
        SectionLooks::setImages (b, transportIcons[k]);
        b.setName ("transport " + juce::String ((int) k));
        // Without keyboard focus a click here does not take the keys away from the component that
        // has them.
        b.setWantsKeyboardFocus (false);
        b.addListener (this);
        addAndMakeVisible (b);
    }
    for (auto* b : { &previous, &next, &up })
    {
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::dialog));
        b->setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
        b->setWantsKeyboardFocus (false);
        b->addListener (this);
        addAndMakeVisible (b);
    }

    playFolder.setButtonText ("Play Folder");
    playFolder.setWantsKeyboardFocus (false);
    // Bound straight to its parameter, which is why buttonClicked has no case for it.
    playFolder.bind (mixer.prefs->playnext);
    controls.add (playFolder);
    addAndMakeVisible (playFolder);

    for (auto* l : { &title, &elapsed, &remaining, &dropouts, &path })
    {
        styleText (*l, l == &title ? titleHeight : 15.0f);
        addAndMakeVisible (l);
    }

    position.setColour (juce::Slider::trackColourId, juce::Colour (Palette::accent));
    position.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::black));
    // A display, not a control: the bar cannot be dragged to seek.
    position.setInterceptsMouseClicks (false, false);
    position.setRange (0.0, 1.0, 1.0);
    addAndMakeVisible (position);

    auto& header = table.getHeader();
    header.addColumn ("No", numberColumn, 60, 60, 60, juce::TableHeaderComponent::notResizableOrSortable);
    header.addColumn ("Title", titleColumn, 380, 100, 2000, juce::TableHeaderComponent::notResizableOrSortable);
    table.setColour (juce::ListBox::backgroundColourId, juce::Colour (Palette::listBackground));
    table.setRowHeight (20);
    table.setWantsKeyboardFocus (false);
    addAndMakeVisible (table);

    for (auto* meter : { &playMeter, &recordMeter })
        addAndMakeVisible (meter);

    // Channel 0 is the left and 1 the right recorded side, taken from two consecutive USB outputs.
    // A missing output leaves its two selectors empty, but they still take their place in the
    // layout.
    for (int c = 0; c < 2; ++c)
    {
        auto* out = mixer.outputs[RoutedOutput::firstUsb + c];
        fill (sources[(size_t) c], out != nullptr ? out->src : nullptr, sourceNames());
        fill (taps[(size_t) c], out != nullptr ? out->pos : nullptr, tapNames);
        controls.add (sources[(size_t) c], taps[(size_t) c]);
        addAndMakeVisible (sources[(size_t) c]);
        addAndMakeVisible (taps[(size_t) c]);
    }

    // Comes after the children are set up: setSize runs resized, and refreshAll then fills the
    // labels, slider and table from the parameters.
    setSize (pageWidth, pageHeight);
    refreshAll();
}

// The buttons are members and outlive this body, so the page is taken off their listener lists
// while it is still whole.
RecorderControl::~RecorderControl()
{
    for (auto& b : transportButtons)
        b.removeListener (this);
    for (auto* b : { &previous, &next, &up })
        b->removeListener (this);
}

//==============================================================================
void RecorderControl::setState (int state)
{
    mixer.stat->tape->state->setIndex (state);
    // Shows the new state at once, read back from the parameter, rather than waiting for a report
    // through recordArrived.
    showTransport();
}

void RecorderControl::pressTransport (Button button)
{
    // A double click on play would otherwise ask for playing and then, with the second click, for
    // playPaused. The guard also restarts its 500 ms on a dropped press, so a steady repeat stays
    // dropped.
    if (! guard.accept ((int) button, juce::Time::getMillisecondCounter()))
        return;

    // Rewind and fast forward move within a file only: the track buttons step files.
    const auto press = TapeTransport::press (button, mixer.stat->tape->state->getIndex());
    if (press.fileStep == 0)
        setState (press.state);
}

void RecorderControl::clickStrip (int x)
{
    // Integer division rounds towards zero, so a point just left of the strip also comes out as
    // zone 0; that is why x itself is tested as well.
    const int zone = (x - stripX) / stripZone;
    if (x < stripX || zone >= stripZones)
        return;

    // A guard apart from the buttons' one, since the numbers mean different things: 2 is rewind
    // among the buttons but pause on the strip, and a shared guard would take one for a repeat of
    // the other.
    if (! stripGuard.accept (zone, juce::Time::getMillisecondCounter()))
        return;

    setState (TapeTransport::stripPress (zone, mixer.stat->tape->state->getIndex()));
}

// Uses the same origin and width as the division in clickStrip, so that what paint draws is what a
// click hits.
juce::Rectangle<int> RecorderControl::stripZoneBounds (int zone) const
{
    return { stripX + stripZone * zone, stripY, stripZone, stripHeight };
}

//==============================================================================
int RecorderControl::entryCount() const
{
    // The same limit as in TapeTransport, so that rows found there are valid here.
    return juce::jlimit (0, RecorderFileEntry::count, mixer.stat->usbCount->getIndex());
}

// False for a row outside the listing, so openEntry and cellDoubleClicked can pass a row on
// unchecked.
bool RecorderControl::isFolder (int row) const
{
    return row >= 0 && row < entryCount() && mixer.stat->usbEntries[row]->type->getIndex() == 1;
}

// A row beyond the present count gives an empty name instead of reading an entry that is no longer
// listed.
juce::String RecorderControl::nameOf (int row) const
{
    return row >= 0 && row < entryCount() ? fromUtf8 (mixer.stat->usbEntries[row]->name->textCopy()) : juce::String();
}

void RecorderControl::setFile (const std::string& file)
{
    mixer.stat->tape->file->setText (file.data(), (int) file.size());
}

// Makes the row's file the recorder's file and, if asked, plays it. Folders and rows outside the
// listing are ignored.
void RecorderControl::selectFile (int row, bool play)
{
    if (row < 0 || row >= entryCount() || isFolder (row))
        return;

    // The file goes before the state, so that playing is asked for with the new file already set.
    setFile (TapeTransport::joinPath (mixer.stat->usbPath->textCopy(), mixer.stat->usbEntries[row]->name->textCopy()));
    if (play)
        setState (TapeTransport::playing);
    // Marks the row at once; a report of the file later works it out again through locateCurrent.
    current = row;
    table.repaint();
}

void RecorderControl::nextTrack()
{
    // When the recorder's file is not in the listing, current equals the count and this loop ends
    // before it begins: there is no next track.
    for (int row = current + 1; row < entryCount(); ++row)
        if (! isFolder (row))
            return selectFile (row, false);
}

void RecorderControl::previousTrack()
{
    // With five rows and no current file, current is 5 and the search starts at row 4, the last
    // one. The min covers a count that has shrunk since current was set, keeping the start inside
    // the listing.
    for (int row = std::min (current, entryCount()) - 1; row >= 0; --row)
        if (! isFolder (row))
            return selectFile (row, false);
}

void RecorderControl::openEntry (int row)
{
    if (! isFolder (row))
        return;

    const auto folder = TapeTransport::joinPath (mixer.stat->usbPath->textCopy(), mixer.stat->usbEntries[row]->name->textCopy());
    mixer.stat->usbPath->setText (folder.data(), (int) folder.size());
    // The rows are about to mean other entries, so a click made on the old folder must not
    // complete a double click in the new one.
    ++listing;
    locateCurrent();
}

void RecorderControl::folderUp()
{
    auto folder = mixer.stat->usbPath->textCopy();
    const auto slash = folder.find_last_of ('/');
    // Cuts the last part off: "/songs/live" becomes "/songs", and "/songs" becomes empty. A path
    // without a '/' becomes empty too.
    folder = slash == std::string::npos ? std::string() : folder.substr (0, slash);
    mixer.stat->usbPath->setText (folder.data(), (int) folder.size());
    locateCurrent();
}

void RecorderControl::locateCurrent()
{
    const int row = TapeTransport::currentEntry (*mixer.stat);
    // A file not found is stored as the count rather than -1: no row is then highlighted, next
    // finds nothing and previous starts from the end.
    current = row < 0 ? entryCount() : row;
    // Makes the table ask for the number of rows again before it is drawn.
    table.updateContent();
    table.repaint();
}

//==============================================================================
void RecorderControl::showTransport()
{
    const int s = mixer.stat->tape->state->getIndex();
    SectionLooks::showTransportState (transportButtons, s);
    repaint (stripX, stripY, stripZone * stripZones, stripHeight);
}

void RecorderControl::showTitle()
{
    // The file parameter may still hold a name after the stick is gone, so the title is blank
    // while nothing is mounted.
    const bool mounted = isOn (mixer.stat->usbmounted);
    title.setText (mounted ? fromUtf8 (TapeTransport::titleOf (mixer.stat->tape->file->textCopy())) : juce::String(),
                   juce::dontSendNotification);
    // The font is chosen from the text now in the label, so this has to follow setText.
    title.setFont (NameFont::forText (title.getText(), ControlLookAndFeel::arial (titleHeight)));
}

void RecorderControl::showTimes()
{
    const int e = mixer.stat->tape->etime->getIndex();
    const int r = mixer.stat->tape->rtime->getIndex();
    elapsed.setText (TapeTransport::timeText (e), juce::dontSendNotification);
    remaining.setText (TapeTransport::remainingText (r), juce::dontSendNotification);
    dropouts.setText (juce::String (TapeTransport::dropoutsOf (r)), juce::dontSendNotification);

    // A negative r carries dropouts, not time, so the total is unknown and the bar gets a fixed
    // length of 216000 s, which is 60 hours. Otherwise the length is elapsed plus remaining: 60
    // and 180 give 0 to 240 with the bar at a quarter. If both are 0 the old range stays, as an
    // empty one has no length.
    if (r < 0)
        position.setRange (0.0, 216000.0, 1.0);
    else if (e + r > 0)
        position.setRange (0.0, (double) (e + r), 1.0);
    // Set after the range, because the slider limits a value to the range it has at that moment.
    position.setValue ((double) e, juce::dontSendNotification);
}

void RecorderControl::showPath()
{
    path.setText (fromUtf8 (mixer.stat->usbPath->textCopy()), juce::dontSendNotification);
}

// Redoes from the parameters what recordArrived otherwise updates piece by piece.
void RecorderControl::refreshAll()
{
    Page::refreshAll();
    showTransport();
    showTitle();
    showTimes();
    showPath();
    locateCurrent();
}

void RecorderControl::windowOpened()
{
    // Levels left from the last time the window was open would otherwise stand until new frames
    // arrive.
    playMeter.reset();
    recordMeter.reset();
    refreshAll();
    if (links.isConnected != nullptr && links.isConnected() && links.subscribe != nullptr)
        links.subscribe (MeterStream::recorder);
    // What was reported while the window was closed may have been lost.
    if (links.readListing != nullptr)
        links.readListing();
}

void RecorderControl::windowClosed()
{
    // The counterpart of the subscription in windowOpened, under the same conditions: with no
    // connection there is nobody to tell.
    if (links.isConnected != nullptr && links.isConnected() && links.unsubscribe != nullptr)
        links.unsubscribe (MeterStream::recorder);
}

// Meter frames are dealt with first and return early; what remains is sorted by the parameter that
// changed. A message with neither is ignored.
void RecorderControl::recordArrived (const ChangeMessage& m)
{
    if (const auto* v = m.meterValues (MeterStream::recorder))
    {
        playMeter.update (0, v[0]);
        playMeter.update (1, v[1]);
        recordMeter.update (0, v[2]);
        recordMeter.update (1, v[3]);
        // The indicator moves one step for each meter frame, so its speed is that of the stream
        // and it stands still when no frames come.
        const int phase = TapeTransport::indicatorPhase (indicatorCounter, mixer.stat->tape->state->getIndex());
        // Repainting on a change of phase is enough: while playing, that is three times in a round
        // of eight frames.
        if (phase != indicatorPhase)
        {
            indicatorPhase = phase;
            repaint (stripX, stripY + stripHeight + 8, 40, 40);
        }
        return;
    }

    const auto* p = m.parameter();
    if (p == nullptr)
        return;

    const auto& tape = *mixer.stat->tape;
    if (p == tape.state)
        showTransport();
    else if (p == tape.file)
    {
        // Both the title and the highlighted row come from the file's path.
        showTitle();
        locateCurrent();
    }
    else if (p == tape.etime || p == tape.rtime)
        showTimes();
    else if (p == mixer.stat->usbPath)
    {
        ++listing;
        showPath();
        locateCurrent();
        // The mixer reports a new folder's listing in one burst, of which
        // parts, the count among them, may never arrive.
        if (links.readListing != nullptr)
            links.readListing();
    }
    else if (p == mixer.stat->usbCount)
    {
        ++listing;
        locateCurrent();
    }
    else if (p == mixer.stat->usbmounted)
        showTitle();
    else if (p->parent != nullptr && p->parent->parent == mixer.stat->usb)
    {
        table.updateContent();
        table.repaint();
    }
}

void RecorderControl::buttonClicked (juce::Button* b)
{
    // The button's place in the array is its Button value.
    for (size_t k = 0; k < transportButtons.size(); ++k)
        if (b == &transportButtons[k])
            return pressTransport ((Button) k);

    if (b == &previous)
        previousTrack();
    else if (b == &next)
        nextTrack();
    else if (b == &up)
        folderUp();
}

void RecorderControl::mouseDown (const juce::MouseEvent& e)
{
    clickStrip (e.getPosition().x);
}

//==============================================================================
int RecorderControl::getNumRows()
{
    return entryCount();
}

void RecorderControl::paintRowBackground (juce::Graphics& g, int row, int, int, bool)
{
    // The highlight follows the recorder's file, not the table's own selection, whose flag is
    // ignored here. The other rows alternate between two shades.
    g.fillAll (juce::Colour (row == current ? Palette::accent : row % 2 == 0 ? Palette::listBackground : Palette::panel)
                   .withMultipliedAlpha (row == current ? 0.6f : 1.0f));
}

void RecorderControl::paintCell (juce::Graphics& g, int row, int column, int w, int h, bool)
{
    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (14.0f));

    if (column == numberColumn)
    {
        // A folder's picture is a tab on a box, a file's a page with a folded corner.
        juce::Path icon;
        // Both pictures are drawn for the row height of 20 set in the constructor and end by x =
        // 20, clear of the number at 24.
        if (isFolder (row))
        {
            icon.addRectangle (4.0f, 6.0f, 16.0f, 11.0f);
            icon.addRectangle (4.0f, 4.0f, 7.0f, 3.0f);
        }
        else
        {
            icon.startNewSubPath (6.0f, 3.0f);
            icon.lineTo (14.0f, 3.0f);
            icon.lineTo (18.0f, 7.0f);
            icon.lineTo (18.0f, 18.0f);
            icon.lineTo (6.0f, 18.0f);
            icon.closeSubPath();
        }
        g.setColour (juce::Colour (isFolder (row) ? Palette::ledAmber : Palette::text));
        g.fillPath (icon);
        g.setColour (juce::Colour (Palette::text));
        // Folders are counted too, so the number is the place in the listing and not a track
        // number.
        g.drawText (juce::String (row + 1), 24, 0, w - 26, h, juce::Justification::centredLeft, false);
        return;
    }

    // The name as the stick holds it: drawn as text, nothing in it read.
    const auto name = nameOf (row);
    g.setFont (NameFont::forText (name, ControlLookAndFeel::arial (14.0f)));
    g.drawText (name, 4, 0, w - 8, h, juce::Justification::centredLeft, true);
}

void RecorderControl::cellClicked (int row, int, const juce::MouseEvent& e)
{
    // JUCE also reports the second click of a double click here, with a count of 2. Only the first
    // may set the mark, or cellDoubleClicked would compare the second click with itself.
    if (e.getNumberOfClicks() == 1)
    {
        clickedRow = row;
        clickedListing = listing;
    }
    // While the recorder is doing something, a single click leaves its file alone.
    if (mixer.stat->tape->state->getIndex() == TapeTransport::stopped)
        selectFile (row, false);
}

// Acts if both clicks hit the same row of the same listing. Say the first click stored listing 7
// and a new count then made it 8: the double click is dropped, because the row may now hold
// another entry.
void RecorderControl::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    // A third click in a row is no new double click.
    if (e.getNumberOfClicks() != 2 || row != clickedRow || listing != clickedListing)
        return;

    ++listing; // the double click is used up
    if (isFolder (row))
        openEntry (row);
    else
        selectFile (row, true);
}

//==============================================================================
void RecorderControl::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));

    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (13.0f));
    auto label = [&g] (const char* text, int x, int y, int w) {
        g.drawText (text, x, y, w, 16, juce::Justification::centredLeft, false);
    };
    label ("Title", 10, 4, 100);
    label ("Elapsed", 10, 44, 100);
    label ("Remaining", 130, 44, 100);
    label ("Dropouts", 250, 44, 100);
    label ("Folder", 10, 156, 100);
    label ("Play", 612, 156, 60);
    label ("Rec Left", 664, 156, 60);
    label ("Rec Right", 664, 362, 70);
    label ("Record Left", 470, 156, 120);
    label ("Record Right", 470, 256, 120);

    // The compact transport strip.
    for (int zone = 0; zone < stripZones; ++zone)
    {
        // Takes its place from stripZoneBounds, so picture and click area stay together.
        const auto r = stripZoneBounds (zone);
        g.setColour (juce::Colour (Palette::panelDarkest));
        g.fillRect (r.reduced (1));
        g.drawImage (SectionIcons::get (stripIcons[zone], false, 24), r.withSizeKeepingCentre (24, 24).toFloat());
    }

    // The running indicator: three dots, the phase's lit while the recorder runs.
    const int s = mixer.stat->tape->state->getIndex();
    // In the stopped and paused states the three dots all stay unlit, whatever the phase.
    const bool running = s == TapeTransport::playing || s == TapeTransport::recording
                         || s == TapeTransport::fastForward || s == TapeTransport::rewinding;
    for (int k = 0; k < 3; ++k)
    {
        g.setColour (juce::Colour (running && k == indicatorPhase ? Palette::accent : Palette::inactive));
        // The dots cover 32 by 8 pixels and lie inside the 40 by 40 area that recordArrived
        // repaints; moving them means moving that area too.
        g.fillEllipse ((float) (stripX + 12 * k), (float) (stripY + stripHeight + 10), 8.0f, 8.0f);
    }
}

// A fixed layout. The captions are drawn by paint at their own coordinates, so a control moved
// here needs its caption moved there.
void RecorderControl::resized()
{
    title.setBounds (10, 20, 450, 24);
    elapsed.setBounds (10, 60, 110, 22);
    remaining.setBounds (130, 60, 110, 22);
    dropouts.setBounds (250, 60, 60, 22);
    position.setBounds (10, 86, 450, 6);
    // Steps of 44 with a width of 36 put the fifth button at 186 to 222, left of the previous
    // button at 240.
    for (size_t k = 0; k < transportButtons.size(); ++k)
        transportButtons[k].setBounds (10 + 44 * (int) k, 98, 36, 36);
    previous.setBounds (240, 104, 80, 24);
    next.setBounds (326, 104, 80, 24);
    playFolder.setBounds (470, 50, 110, 26);

    path.setBounds (60, 154, 300, 20);
    up.setBounds (370, 152, 90, 24);
    table.setBounds (10, 180, 450, 280);

    for (int c = 0; c < 2; ++c)
    {
        // The second channel sits 100 lower, in step with its caption: paint puts those at 156 and
        // 256.
        sources[(size_t) c].setBounds (470, 176 + 100 * c, 130, 22);
        taps[(size_t) c].setBounds (470, 204 + 100 * c, 130, 22);
    }
    playMeter.setBounds (612, 176, 47, 280);
    recordMeter.setBounds (672, 176, 47, 180);
}

} // namespace orva
