#pragma once

#include "controls/Page.h"
#include "controls/ImageSwitch.h"
#include "surface/ChannelStrip.h"
#include "surface/MixerStrip.h"
#include "surface/StripOwner.h"

#include <functional>
#include <memory>
#include <vector>

namespace orva
{

class EditorState;
class StripChooser;
class MixerRoot;
class StripMovePad;
class UserStripSet;

/** A utility window's row of strips: the buses and main LR with their EQ,
    compressor and pan, the four DCAs, a user set of strips, or the DCA
    spill (a DCA and the strips that belong to it). One class for all of
    them: what differs is which strips a kind lists and how it lays them out.

    User sets keep their list in the preferences (so it survives a
    restart); the spill rebuilds its list from the DCA memberships whenever
    one of them, or the DCA it follows, changes. A change of the list
    rebuilds the strips once the burst of records it came in is over.
*/
class StripSection : public Page,
                     public StripOwner,
                     public juce::Button::Listener,
                     private juce::AsyncUpdater
{
public:
    enum class Kind { buses, dcas, user1, user2, dcaSpill };

    struct Links
    {
        /** Selects a tab of the fader section: the mixer strips' thumbnails
            open the editor of their section. */
        std::function<void (int tab)> openTab;
        std::function<bool()> isConnected;
        /** The DCA meter stream, and its end. */
        std::function<void (MeterStream)> subscribe, unsubscribe;
        /** Utility windows by their entry in /-localprefs/windows. */
        std::function<bool (int entry)> isWindowOpen;
    };

    StripSection (MixerRoot& mixer, EditorState& local, Kind kind, Links links);
    ~StripSection() override;

    MixerRoot& getMixer() noexcept override { return mixer; }
    EditorState& getLocal() noexcept override { return local; }
    BoundControlList& getStripControls() noexcept override { return controls; }

    /** The strip indices shown, in order (36 is a blank gap). */
    std::vector<int> listedStrips() const;
    int entryCount() const noexcept { return (int) entries.size(); }
    ChannelStrip* getChannelStrip (int entry) noexcept;
    MixerStrip* getMixerStrip (int entry) noexcept;
    juce::Button& getSelectButton() noexcept { return select; }
    /** User sets only: while on, a pad over the strips rearranges them. */
    juce::Button& getMoveButton() noexcept { return move; }

    void refreshAll() override;
    void windowOpening() override;
    void windowOpened() override;
    void windowClosed() override;
    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Entry
    {
        int index = 0;
        std::unique_ptr<ChannelStrip> strip;
        std::unique_ptr<juce::Component> mixerHolder;
        std::unique_ptr<MixerStrip> mixerStrip;
    };

    void recordArrived (const ChangeMessage& m) override;
    void handleMeters (const ChangeMessage& m);
    bool showsDcaMeters() const noexcept { return kind != Kind::buses; }
    bool isConnected() const { return links.isConnected != nullptr && links.isConnected(); }
    void askForDcaMeters();
    void connectionChanged();
    void rebuild();
    bool listIsShown() const;
    void handleAsyncUpdate() override;
    void refreshStrips();
    void fitSize();
    void showMovePad (bool shouldShow);
    bool isUserSet() const noexcept { return kind == Kind::user1 || kind == Kind::user2; }
    /** The user strip set the kind keeps its list in (the spill's is 2); -1 for none. */
    int setNumber() const noexcept
    {
        return kind == Kind::user1 ? 0 : kind == Kind::user2 ? 1 : kind == Kind::dcaSpill ? 2 : -1;
    }
    UserStripSet* userSet() const noexcept;
    bool showsMixerStrips() const noexcept;
    int columnsWide() const;

    MixerRoot& mixer;
    EditorState& local;
    const Kind kind;
    Links links;
    std::vector<Entry> entries;
    juce::Component::SafePointer<StripChooser> chooser;
    ImageSwitch select { "Select" }, dcaChoice { "DCA" }, move { "Move" }, showMixer { "Mix" };
    std::unique_ptr<StripMovePad> movePad;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripSection)
};

} // namespace orva
