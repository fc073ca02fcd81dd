#pragma once

#include "controls/ImageSwitch.h"
#include "controls/LevelMeter.h"
#include "controls/Page.h"
#include "controls/TextSwitch.h"
#include "controls/ValueSelector.h"
#include "model/MeterStream.h"
#include "recorder/TapeTransport.h"
#include "recorder/TransportGuard.h"

#include <array>
#include <functional>

namespace orva
{

class MixerRoot;

/** The recorder window: the mixer's USB recorder operated from afar. The
    transport (also as a compact strip), the stick's folders and files, the
    title, elapsed and remaining time, dropouts, the play and record meters
    and the two recording channels' sources.

    Everything goes through the recorder's parameters; the mixer does the
    work and reports its state back, and the page shows what it reports.
    Names from the stick are data: they are shown and sent back as they
    came, never read as anything else.
*/
class RecorderControl : public Page,
                        public juce::Button::Listener,
                        private juce::TableListBoxModel
{
public:
    using Button = TapeTransport::Button;

    struct Links
    {
        std::function<bool()> isConnected;
        std::function<void (MeterStream)> subscribe;
        std::function<void (MeterStream)> unsubscribe;
        /** Asks the mixer for the listing of the folder shown. */
        std::function<void()> readListing;
    };

    static constexpr int stripX = 470, stripZone = 53, stripZones = 6;
    static constexpr int pageWidth = 800, pageHeight = 470;

    RecorderControl (MixerRoot& mixer, Links links);
    ~RecorderControl() override;

    void pressTransport (Button button);
    void clickStrip (int x);
    void selectFile (int row, bool play);
    void nextTrack();
    void previousTrack();
    void openEntry (int row);
    void folderUp();
    void locateCurrent();

    int getCurrentEntry() const noexcept { return current; }
    juce::String getTitle() const { return title.getText(); }
    juce::Label& getTitleLabel() noexcept { return title; }
    juce::String getElapsedText() const { return elapsed.getText(); }
    juce::String getRemainingText() const { return remaining.getText(); }
    juce::TableListBox& getTable() noexcept { return table; }
    /** The name the table shows in a row. */
    juce::String getEntryName (int row) const { return nameOf (row); }
    ImageSwitch& getTransportButton (Button b) noexcept { return transportButtons[(size_t) b]; }
    juce::Button& getFolderUpButton() noexcept { return up; }
    TextSwitch& getPlayFolderSwitch() noexcept { return playFolder; }
    juce::Rectangle<int> stripZoneBounds (int zone) const;
    int getIndicatorPhase() const noexcept { return indicatorPhase; }

    void windowOpened() override;
    void windowClosed() override;
    void refreshAll() override;
    void buttonClicked (juce::Button*) override;
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage&) override;
    void setState (int state);
    void showTransport();
    void showTitle();
    void showTimes();
    void showPath();
    int entryCount() const;
    bool isFolder (int row) const;
    juce::String nameOf (int row) const;
    void setFile (const std::string& path);

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int w, int h, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int w, int h, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;

    MixerRoot& mixer;
    Links links;
    TransportGuard guard, stripGuard;
    int current = 0;
    // A double click counts only as the second click on the row its first
    // click chose, in the same listing: a quick click into a folder just
    // opened is no double click that plays a file.
    int listing = 0, clickedRow = -1, clickedListing = -1;
    int indicatorCounter = 0, indicatorPhase = 0;

    std::array<ImageSwitch, TapeTransport::buttonCount> transportButtons;
    juce::TextButton previous { "Prev. Track" }, next { "Next Track" }, up { "Folder Up" };
    TextSwitch playFolder;
    juce::Label title { "recorder title" }, elapsed { "Elapsed" }, remaining { "Remaining" },
        dropouts { "Dropouts" }, path { "recorder path" };
    juce::Slider position { juce::Slider::LinearBar, juce::Slider::NoTextBox };
    juce::TableListBox table { "recorder entries", this };
    LevelMeter playMeter { LevelMeter::Type::level, 2 }, recordMeter { LevelMeter::Type::level, 2 };
    std::array<ValueSelector, 2> sources, taps;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecorderControl)
};

} // namespace orva
