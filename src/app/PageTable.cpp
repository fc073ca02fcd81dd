/*
 * Defines which pages the editor has, in one ordered list whose rows carry a page's window, tab
 * and command data together with a factory for it. The list is built at the first call of rows();
 * the factories run later, one after the other, when the main content creates its pages. Helper
 * functions before the list wrap session and window calls in small sets of callbacks, which the
 * factories hand to the pages. Pages find each other by row name among those already made, so the
 * order matters: the fader section comes first, "main" and "fx" before the effect windows, and the
 * Setup tabs before "setup".
 */
#include "PageTable.h"
#include "controls/ControlRule.h"

#include "CommandTable.h"
#include "ConnectPage.h"
#include "EditorCommands.h"
#include "EditorSession.h"
#include "KeymapEditor.h"
#include "MainContentComponent.h"
#include "MainWindow.h"
#include "SetupModule.h"
#include "WindowSet.h"
#include "editors/ChannelCompressor.h"
#include "editors/ChannelDetails.h"
#include "editors/ChannelEq.h"
#include "editors/ChannelGate.h"
#include "editors/ChannelInput.h"
#include "editors/ChannelOutput.h"
#include "editors/ChannelSends.h"
#include "analyser/RtaPage.h"
#include "meters/MainSoloMeter.h"
#include "meters/MeterIO.h"
#include "recording/RecorderControl.h"
#include "effects/ChannelEffect.h"
#include "effects/EffectComponent.h"
#include "routing/RoutingModule.h"
#include "sections/ChannelPaste.h"
#include "sections/PresetSelector.h"
#include "sections/StripSection.h"
#include "setup/GuiScaleSelect.h"
#include "setup/GuiSetup.h"
#include "setup/LanSetup.h"
#include "setup/MixerSetup.h"
#include "setup/MonitorSetup.h"
#include "snapshots/SceneModule.h"
#include "surface/ChannelMixer.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"
#include "surface/PageFiles.h"
#include "surface/TabIcons.h"
#include "surface/UtilitySelect.h"
#include "model/EffectSlot.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/MixerPreferences.h"
#include "model/AnalyserSource.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/Parameter.h"
#include "model/NodeKind.h"
#include "model/Strip.h"

namespace orva
{

namespace
{
    using P = EditorPreferences;

    // Used as the button mask of a window; the maximise button is left out.
    constexpr int minimiseAndClose = juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton;

    void callOut (std::unique_ptr<juce::Component> content, juce::Component& at)
    {
        // The content's ownership moves on with the call. Of the button, its rectangle on the
        // screen is passed and not the component itself.
        ControlRule::callOut (std::move (content), at.getScreenBounds());
    }

    FaderSection::Links faderLinks (EditorSession& s)
    {
        // Filled by position, as are the similar sets below. Subscribe and unsubscribe have the
        // same signature, so swapping them would still compile and turn the streams off when they
        // are wanted. The session is captured by reference and must outlive the page; the main
        // content declares it before its pages for that.
        return { [&s] { return s.getCom().isConnected(); },
                 [&s] (MeterStream stream) { s.getSub().subscribe (stream); },
                 [&s] (MeterStream stream) { s.getSub().unsubscribe (stream); } };
    }

    /** The utility menu's buttons: the rows that ask for one, in table order. */
    std::vector<UtilitySelect::Item> utilityMenu()
    {
        std::vector<UtilitySelect::Item> items;
        // Runs when the menu is opened, long after the table is complete. The "buses" row, for
        // instance, gives a button "Buses" with its window entry and a null warning, as that row
        // sets none.
        for (const auto& row : PageTable::rows())
            if (row.inUtilityMenu)
                items.push_back ({ row.window.title, row.window.entry, row.offlineWarning });
        return items;
    }

    // Called while the base class of MainSectionPage is being constructed, when files and paste do
    // not exist yet: their references may be captured here but not used.
    MainSection::Links mainLinks (const PageContext& c, FaderSection& fader, PageFiles& files, ChannelPaste& paste)
    {
        // The context is a local of the code that creates the pages and is gone when a button is
        // pressed. The callbacks therefore capture the objects behind it and never c itself.
        auto& s = c.session;
        auto& w = c.windows;
        auto isConnected = [&s] { return s.getCom().isConnected(); };
        // The cast makes both arms of the conditional void, as the operator needs; the result of
        // open is dropped.
        auto toggleWindow = [&w] (int entry) { w.isOpen (entry) ? w.close (entry) : (void) w.open (entry); };
        // Returns an action rather than acting: showTab (FaderSection::eqTab) stores that tab
        // number by value and selects the tab when the button calls it. A reference to the
        // parameter would dangle, as it ends with this call.
        auto showTab = [&fader] (int tab) { return [&fader, tab] { fader.selectTab (tab); }; };

        MainSection::Links l;
        l.isConnected = isConnected;
        l.column = { isConnected,
                     [&s] (MeterStream stream) { s.getSub().subscribe (stream); },
                     [&s] (MeterStream stream) { s.getSub().unsubscribe (stream); },
                     [&w] (int entry) { return w.isOpen (entry); },
                     showTab (FaderSection::eqTab),
                     showTab (FaderSection::compTab) };
        l.windows.toggleWindow = toggleWindow;
        // toggleWindow and isConnected are captured by copy because they are locals of mainLinks.
        // The menu is put together anew at each press.
        l.windows.showUtilitySelector = [&s, toggleWindow, isConnected] (juce::Component& at) {
            callOut (std::make_unique<UtilitySelect> (utilityMenu(), UtilitySelect::Links { toggleWindow, isConnected, &s.getQuestions() }),
                     at);
        };
        l.windows.showScaleSelector = [&s] (juce::Component& at) {
            // The fit buttons measure the main window's content.
            auto* window = dynamic_cast<juce::ResizableWindow*> (at.getTopLevelComponent());
            // If the button is not inside a resizable window the cast gives null, content becomes
            // null too, and no call-out opens.
            if (auto* content = window != nullptr ? window->getContentComponent() : nullptr)
                callOut (std::make_unique<GuiScaleSelect> (*s.getMixer().localPrefs->guiscale, *content), at);
        };
        // The current tab is asked for at the click, not when the link is made, so the button acts
        // on the tab that is selected then.
        l.page.saveOrLoad = [&files, &fader] (FileAction action) { files.saveOrLoad (action, fader.currentTab()); };
        l.page.pasteScope = [&fader] { return PageFiles::pasteScopeOfTab (fader.currentTab()); };
        l.page.copyChannel = [&paste] (int channel) { paste.copy (channel); };
        // The first argument is not used: what is offered for pasting comes from the same
        // ChannelPaste object that copyChannel calls.
        l.page.showPasteSelector = [&paste] (int, juce::Component& at) { callOut (paste.makeSelector(), at); };
        // The section is worked out once, as the call-out opens, from the tab selected at that
        // moment. Scenes take no section, so the first callback passes the action alone.
        l.page.showFileSelector = [&files, &fader] (FileAction action, juce::Component& at) {
            callOut (std::make_unique<PresetSelector> (
                         action, PageFiles::sectionOfTab (fader.currentTab()),
                         PresetSelector::Links { [&files] (FileAction a) { files.saveOrLoadScene (a); },
                                                 [&files] (FileAction a, int section) { files.saveOrLoadPreset (a, section); } }),
                     at);
        };
        l.snapshots = { isConnected, toggleWindow, &s.getQuestions() };
        l.recorder = { isConnected, toggleWindow };
        l.effects = { toggleWindow, showTab (FaderSection::fxTab) };
        l.undo.act = [&s] (bool undo) { EditorCommands::undoOrRedo (s.getEdits(), s.getQuestions(), undo); };
        // One flag serves the three undo links: true means undo, false redo. Here true asks
        // canUndo and false asks canRedo.
        l.undo.has = [&s] (bool undo) { return undo ? s.getEdits().canUndo() : s.getEdits().canRedo(); };
        l.undo.stepName = [&s] (bool undo) {
            return juce::String::fromUTF8 (EditorCommands::stepText (s.getEdits(), undo).c_str());
        };
        l.applyGuiScale = [&w] (juce::Component& shown) { w.applyGuiScale (shown); };
        l.closeAllWindows = [&w] (juce::Component& shown) { w.closeAllAndResetMainWindow (shown); };
        // The tab handler without a button shows the visible tab afresh.
        l.refreshVisiblePage = [&fader] { fader.buttonClicked (nullptr); };
        return l;
    }

    /** The main section with what its save and load buttons need, and the
        keys of its buttons. */
    class MainSectionPage : public MainSection
    {
    public:
        // The links only keep a reference to files, used once it exists.
        MainSectionPage (const PageContext& c, FaderSection& fader)
            : MainSection (c.session.getMixer(), c.session.getLocal(), mainLinks (c, fader, files, paste)),
              files (c.session.getMixer(), c.session.getLocal(), c.session.getQueue(), c.session.getQuestions(),
                     [&s = c.session] { s.rereadEffectsAfterLoad(); }),
              paste (c.session.getMixer(), c.session.getLocal(), c.session.getEdits(), c.session.getQuestions())
        {
        }

        // Reached through the main content's offerToPages. True ends the search there; false lets
        // the pages of later rows have the command.
        bool performCommand (juce::CommandID id) override
        {
            using namespace CommandTable;
            constexpr juce::CommandID transportKeys[] = { transportStop, transportPlay, transportRew, transportFf,
                                                         transportRec };
            // The index is cast to the button, so transportKeys must list its commands in the
            // order of TapeTransport::Button and have at least buttonCount entries. transportPlay,
            // for example, matches at k = 1 and presses button 1.
            for (int k = 0; k < TapeTransport::buttonCount; ++k)
                if (id == transportKeys[k])
                    return getRecorderRow().transport ((TapeTransport::Button) k), true;

            switch (id)
            {
                // The comma runs the action first and then returns true. The key takes the same
                // route as the button on screen, so both obey the same conditions.
                case save:         return getPageButtons().saveOrLoad (FileAction::save), true;
                case load:         return getPageButtons().saveOrLoad (FileAction::load), true;
                case CommandTable::loadSnapshot: return getSnapshotRow().loadSnapshot(), true;
                default:           return false;
            }
        }

        // Lent to the effect windows, which save and load their slot through it; their rows must
        // therefore come after "main".
        PageFiles& getFiles() noexcept { return files; }

    private:
        PageFiles files;
        ChannelPaste paste;
    };

    /** The fader section with the keys of its tabs. */
    class FaderSectionPage : public FaderSection
    {
    public:
        using FaderSection::FaderSection;

        bool performCommand (juce::CommandID id) override
        {
            // As in the main section, the action runs before the comma and true reports the
            // command as handled. The argument of stepTab is the direction: 1 for the next tab, -1
            // for the previous one.
            switch (id)
            {
                case CommandTable::showMixerTab: return selectTab (mixerTab), true;
                case CommandTable::nextTab:      return stepTab (1), true;
                case CommandTable::previousTab:  return stepTab (-1), true;
                default:                         return false;
            }
        }
    };

    /** The key mapping editor in a call-out at the button, for the main
        window's commands. */
    void showKeyEditor (juce::Component& at)
    {
        // The button sits in the Setup window, so its own top-level window does not lead to the
        // commands; the main window is looked up among all top-level windows instead. Once that
        // window has been closed its command manager is null and nothing opens.
        for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
            if (auto* main = dynamic_cast<MainWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
                if (auto* commands = main->getCommandManager())
                    return callOut (std::make_unique<KeymapEditor> (*commands->getKeyMappings()), at);
    }

    /** What the setup pages take of the session. */
    SetupContext setupContext (EditorSession& s)
    {
        // The copy and apply functions have the same type, so their order here has to follow
        // SetupContext. The last function sends a single parameter through the connection at once.
        return { s.getMixer(), s.getLocal(), s.getQuestions(),
                 [&s] { return s.getCom().isConnected(); },
                 [&s] { s.copyNetworkSettings(); },
                 [&s] { s.applyNetworkSettings(); },
                 [&s] (Parameter& p) { s.getCom().sendParameterNow (p); } };
    }

    PageRow lanSetupRow (const char* name, const char* tab, LanSetup::Mode mode)
    {
        // One page class serves three tabs. The mode is captured by value, so each row's factory
        // keeps its own after this function has returned. No window is set, as the page appears
        // inside Setup, and the fan-out stays at its default: records reach the page even while
        // Setup is closed.
        return { .name = name,
                 .setupTab = tab,
                 .create = [mode] (const PageContext& c) -> std::unique_ptr<Page> {
                     return std::make_unique<LanSetup> (setupContext (c.session), mode);
                 } };
    }

    namespace K = NodeKind;

    // What the tabs follow beyond their node kinds, where the node's id or
    // the parameter decides.
    bool inputTabTakes (const ChangeMessage& m, const MixerRoot&)
    {
        // Refuses some records of two kinds and accepts the rest. An id equal to stripCount or
        // inputCount is already out of range, since both tests are strict.
        switch (m.nodeKind())
        {
            case K::channelConfig: return m.nodeId() < FaderSection::stripCount; // its name plate
            // Input pairs and bus pairs share this node kind and differ by id: those below
            // inputCount concern the inputs, and the others are taken by sendsTabTakes.
            case K::stereoLinks:   return m.nodeId() < Strip::inputCount;
            default:               return true;
        }
    }

    // Other kinds pass at the first test. A stereo link passes from inputCount upwards, the exact
    // opposite of inputTabTakes, so of these two tabs just one follows a given link.
    bool sendsTabTakes (const ChangeMessage& m, const MixerRoot&)
    {
        // A linked bus pair has one pan per send.
        return m.nodeKind() != K::stereoLinks || m.nodeId() >= Strip::inputCount;
    }

    // Of the local preferences xmodel alone gets through, compared by address. A change of the GUI
    // scale, which lives in the same node, is refused and does not refresh the mixer tab.
    bool mixerTabTakes (const ChangeMessage& m, const MixerRoot& mixer)
    {
        // Another model has other head amps and USB returns.
        return m.nodeKind() != K::localPrefs || m.parameter() == mixer.localPrefs->xmodel;
    }

    /** The EQ editors' curves hold the analyser for the strip they draw: the
        mixer listens to that strip for as long as one of them shows. */
    AnalyserHold analyserLink (EditorSession& s)
    {
        return [&s] (const void* holder, int strip) {
            auto& holds = s.getStreamHolds();
            // A negative strip means that the curve no longer needs the analyser. The holder's
            // address is the key under which the stream was held, so the release must come with
            // the same one. The source stays as it was, since another holder may still be showing
            // it.
            if (strip < 0)
            {
                holds.release (MeterStream::analyser, holder);
                return;
            }
            // Set before the hold, so that a stream starting because of it begins with the strip
            // that is to be drawn and not with the one before.
            s.getMixer().stat->rta->source->setIndex (strip);
            holds.hold (MeterStream::analyser, holder);
        };
    }

    /** The analyser window shares its stream with the EQ curves: it holds
        the stream while it is open, and the stream goes once neither shows. */
    RtaPage::Links analyserWindowLinks (EditorSession& s)
    {
        // The value is never read: the address of this char is the window's key among the stream
        // holds. Both callbacks share its ownership, so hold and release name the same address
        // however often the links are copied, and no other holder can have that address while they
        // exist.
        const auto holder = std::make_shared<char> (0);
        return { [&s] { return s.getCom().isConnected(); },
                 [&s, holder] (MeterStream stream) { s.getStreamHolds().hold (stream, holder.get()); },
                 [&s, holder] (MeterStream stream) { s.getStreamHolds().release (stream, holder.get()); } };
    }

    /** What a window that shows a meter stream needs: asks for it and gives it back. */
    RtaPage::Links streamLinks (EditorSession& s)
    {
        // Goes straight to the subscription, with no holder to tell users apart. A page that must
        // share the analyser with the EQ curves takes analyserWindowLinks instead.
        return { [&s] { return s.getCom().isConnected(); },
                 [&s] (MeterStream stream) { s.getSub().subscribe (stream); },
                 [&s] (MeterStream stream) { s.getSub().unsubscribe (stream); } };
    }

    /** The window of effect slot k: the effect component of the slot. */
    PageRow effectWindowRow (int k)
    {
        static constexpr const char* names[] = { "fx1", "fx2", "fx3", "fx4" };
        static constexpr const char* titles[] = { "FX 1", "FX 2", "FX 3", "FX 4" };
        static constexpr juce::CommandID commands[] = { CommandTable::toggleFx1, CommandTable::toggleFx2,
                                                        CommandTable::toggleFx3, CommandTable::toggleFx4 };
        // k must be 0 to 3, the length of the arrays, and the four window entries must follow one
        // another from fx1Window. With k = 2 this gives the row "fx3", the title "FX 3" and the
        // entry fx1Window + 2.
        return { .name = names[k],
                 .window = { .entry = P::fx1Window + k, .title = titles[k], .background = Palette::panelDarkest,
                             .pin = 0, .contentSized = true },
                 .command = commands[k],
                 .fanout = PageRow::Fanout::whileOpen,
                 .create = [k] (const PageContext& c) -> std::unique_ptr<Page> {
                     auto& s = c.session;
                     // Both lookups, "main" here and "fx" below, find pages of earlier rows and
                     // nothing else. Moving the effect rows above either of them would make the
                     // lookup fail.
                     auto& files = c.page<MainSectionPage> ("main").getFiles();
                     // The window and the FX tab work on the same slot: the tap comes from the
                     // tab's page, and k is stored by value in the file callback, so each window
                     // saves and loads its own slot.
                     return std::make_unique<EffectComponent> (
                         *s.getMixer().fxUnits[k], *s.getLocal().effects[k], c.page<ChannelEffect> ("fx").getTap (k),
                         EffectComponent::Links { [&files, k] (FileAction action) { files.saveOrLoadEffect (action, k); } });
                 } };
    }

    /** A window of strips: the buses, the DCAs, a user set or the DCA spill. */
    PageRow sectionRow (const char* name, int entry, const char* title, juce::CommandID command, StripSection::Kind kind)
    {
        // The title serves twice, in the window's title bar and on its button in the utility menu.
        // The name is the key for findPage and must be unique in the table.
        return { .name = name,
                 .window = { .entry = entry, .title = title, .background = Palette::black, .contentSized = true },
                 .command = command,
                 .fanout = PageRow::Fanout::whileOpen,
                 // The spill is made of memberships that change while it is closed.
                 .reopensAtStart = kind != StripSection::Kind::dcaSpill,
                 .inUtilityMenu = true,
                 .create = [kind] (const PageContext& c) -> std::unique_ptr<Page> {
                     auto& s = c.session;
                     auto& w = c.windows;
                     auto& fader = c.page<FaderSection> ("fader");
                     // A local whose functions are copied into the links below, so the page keeps
                     // no reference to it. What the functions do refer to is the session, which
                     // outlives the page.
                     const auto stream = streamLinks (s);
                     return std::make_unique<StripSection> (
                         s.getMixer(), s.getLocal(), kind,
                         StripSection::Links { [&fader] (int tab) { fader.selectTab (tab); }, stream.isConnected,
                                               stream.subscribe, stream.unsubscribe,
                                               [&w] (int entry) { return w.isOpen (entry); } });
                 } };
    }

    std::vector<PageRow> build()
    {
        // Fields are named and must stay in the order PageRow declares them; those left out keep
        // their defaults, such as fan-out to the page at all times and reopening at start. The
        // braced list is copied into the vector, so a factory must be copyable and cannot capture
        // a unique_ptr, for instance.
        return {
            { .name = "fader",
              .mainView = true,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  // Made as FaderSectionPage so that the tab commands are answered, while other
                  // rows ask for it as FaderSection: the lookup is a dynamic cast and accepts the
                  // derived class.
                  auto fader = std::make_unique<FaderSectionPage> (s.getMixer(), s.getLocal(), faderLinks (s));
                  // A JUCE viewport shows its content at the content's own size, so the page needs
                  // one here. It is the same size that the main content gives itself.
                  fader->setSize (MainContentComponent::designWidth, MainContentComponent::designHeight);
                  fader->setOpaque (true);
                  return fader;
              } },

            // The tabs of the fader section, in the order of their buttons.
            { .name = "mixer",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "Mixer", .icon = TabIcons::faders,
                       .follows = { .kinds = { K::channelConfig, K::preamp, K::gate, K::dynamics, K::insert, K::eq,
                                               K::eqBand, K::graphicEq, K::send, K::dca, K::muteGroups, K::prefs,
                                               K::automixConfig, K::mix, K::automix, K::stereoLinks, K::headAmp,
                                               K::localPrefs },
                                    .accepts = mixerTabTakes,
                                    .meters = { MeterStream::gainReductions },
                                    .metersWhileShown = false } },
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  // Tab pages get their records from the fader section, according to follows. The
                  // main content does not send them any, because the fan-out is viaOwner.
                  auto& s = c.session;
                  auto& fader = c.page<FaderSection> ("fader");
                  return std::make_unique<ChannelMixer> (s.getMixer(), s.getLocal(),
                                                         [&fader] (int tab) { fader.selectTab (tab); });
              } },

            { .name = "details",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "Channel", .icon = TabIcons::strip, .follows = { .everything = true } },
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  // This tab follows everything, so it needs no change when the page begins to
                  // show another kind of node. In the rows with a list of kinds, a kind that is
                  // not listed leaves the page out of date.
                  auto& s = c.session;
                  return std::make_unique<ChannelDetails> (s.getMixer(), s.getLocal(), s.getQuestions());
              } },

            { .name = "input",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "Input", .icon = TabIcons::connector,
                       .follows = { .kinds = { K::channelConfig, K::preamp, K::insert, K::stereoLinks, K::headAmp,
                                               K::effectUnit }, // the inserted effect's picture
                                    .accepts = inputTabTakes } },
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  return std::make_unique<ChannelInput> (s.getMixer(), s.getLocal(), s.getQuestions());
              } },

            { .name = "gate",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "Gate", .icon = TabIcons::gate,
                       .follows = { .kinds = { K::gate, K::sideChainFilter } } },
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  // The side chain filter kind is listed here and under "comp", and neither row
                  // has an accepts rule to narrow it by id, so both tabs follow such a record.
                  auto& s = c.session;
                  return std::make_unique<ChannelGate> (s.getMixer(), s.getLocal(), s.getQuestions());
              } },

            { .name = "eq",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "EQ", .icon = TabIcons::eqBell,
                       .follows = { .kinds = { K::preamp, K::insert, K::eq, K::eqBand, K::graphicEq, K::status },
                                    .kindsWhileShown = { K::localGroup } } }, // the analyser's settings
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  // The link lets the curves share the analyser with the RTA window: each holds
                  // the stream under its own key, so closing one does not take it from the other.
                  return std::make_unique<ChannelEq> (s.getMixer(), s.getLocal(), s.getQuestions(), analyserLink (s));
              } },

            { .name = "comp",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "Comp", .icon = TabIcons::compressor,
                       .follows = { .kinds = { K::dynamics, K::sideChainFilter } } },
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  return std::make_unique<ChannelCompressor> (s.getMixer(), s.getLocal(), s.getQuestions());
              } },

            { .name = "sends",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "Sends", .icon = TabIcons::sends,
                       .follows = { .kinds = { K::channelConfig, K::send, K::stereoLinks, K::localPrefs },
                                    .accepts = sendsTabTakes } },
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  // sendsTabTakes lets any local preference through, unlike the rule of the mixer
                  // tab, which stops all but xmodel.
                  auto& s = c.session;
                  return std::make_unique<ChannelSends> (s.getMixer(), s.getLocal());
              } },

            { .name = "output",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "Main", .icon = TabIcons::mainLR,
                       .follows = { .kinds = { K::channelConfig, K::dca, K::muteGroups, K::prefs, K::automixConfig,
                                               K::mix, K::automix } } },
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  return std::make_unique<ChannelOutput> (s.getMixer(), s.getLocal());
              } },

            { .name = "fx",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "FX", .icon = TabIcons::wave,
                       .follows = { .kinds = { K::insert, K::effectUnit, K::effectParameters },
                                    .meters = { MeterStream::effects },
                                    .metersWhileShown = false } },
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& w = c.windows;
                  // Slots count from 0, as in effectWindowRow: slot 1 opens fx1Window + 1, the
                  // window titled "FX 2".
                  return std::make_unique<ChannelEffect> (
                      c.session.getMixer(),
                      ChannelEffect::Links { [&w] (int slot) { w.open (P::fx1Window + slot); } });
              } },

            { .name = "meter",
              .fanout = PageRow::Fanout::viaOwner,
              .tab = { .title = "Meter", .icon = TabIcons::meters,
                       .follows = { .streamsWhileShown = { MeterStream::inputs, MeterStream::outputs } } },
              .create = [] (const PageContext&) -> std::unique_ptr<Page> {
                  return std::make_unique<MeterIO>();
              } },

            { .name = "main",
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& fader = c.page<FaderSection> ("fader");
                  // The fader section receives a reference to a page it does not own. Returning
                  // the unique_ptr moves the ownership but not the object, so the reference stays
                  // valid.
                  auto main = std::make_unique<MainSectionPage> (c, fader);
                  fader.setRightSection (*main);
                  return main;
              } },

            { .name = "connect",
              .setupTab = "Connection",
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  return std::make_unique<ConnectPage> (s.getConnection(), s.getLocal().version,
                                                        s.getMixer().prefs->name);
              } },
            lanSetupRow ("ap", "AP", LanSetup::accessPoint),
            lanSetupRow ("wlan", "WLAN", LanSetup::wlan),
            lanSetupRow ("lan", "LAN", LanSetup::lan),
            { .name = "audioMidi",
              .setupTab = "Audio/Midi",
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  return std::make_unique<MixerSetup> (setupContext (c.session));
              } },
            { .name = "monitor",
              .setupTab = "Monitor",
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  return std::make_unique<MonitorSetup> (setupContext (c.session));
              } },
            { .name = "guiPrefs",
              .setupTab = "GUI Prefs",
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  return std::make_unique<GuiSetup> (setupContext (c.session), showKeyEditor);
              } },

            { .name = "setup",
              .window = { .entry = P::setupWindow, .title = "Setup", .buttons = minimiseAndClose,
                          .width = 600, .height = 406 },
              .command = CommandTable::toggleSetup,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto module = std::make_unique<SetupModule>();
                  // Walking the table is allowed here because factories run after it is complete.
                  // The tabs come out in row order, from "Connection" to "GUI Prefs", and each
                  // page must already exist, so a new Setup tab has to go above this row.
                  for (const auto& row : PageTable::rows())
                      if (row.setupTab != nullptr)
                          module->addPage (row.setupTab, c.page<Page> (row.name));
                  // The capture binds to the session itself and not to c, which is gone when the
                  // tabs are used. Changing the tab copies the network settings, whereas opening
                  // the window rereads them.
                  module->onTabChanged = [&s = c.session] { s.copyNetworkSettings(); };
                  module->onOpened = [&s = c.session] { s.rereadNetworkSettings(); };
                  return module;
              } },

            { .name = "inOut",
              .window = { .entry = P::routingWindow, .title = "In/Out", .buttons = minimiseAndClose,
                          .width = 880, .height = 558 },
              .command = CommandTable::toggleInOut,
              .fanout = PageRow::Fanout::whileOpen,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  return std::make_unique<RoutingModule> (s.getMixer(), s.getLocal(), s.getQueue(), s.getQuestions());
              } },

            // The four effect windows (their tab is "fx").
            effectWindowRow (0),
            effectWindowRow (1),
            effectWindowRow (2),
            effectWindowRow (3),

            // Windows announced before their pages exist: the utility menu
            // shows them, and the start-up rule already holds for them.
            { .name = "meterWindow", .window = { .entry = P::meterWindow, .title = "Meter", .contentSized = true },
              .command = CommandTable::toggleMeter,
              .fanout = PageRow::Fanout::whileOpen,
              .inUtilityMenu = true,
              .create = [] (const PageContext&) -> std::unique_ptr<Page> {
                  return std::make_unique<MainSoloMeter>();
              } },
            { .name = "rta", .window = { .entry = P::rtaWindow, .title = "RTA", .resizable = true,
                          .width = RtaPage::windowWidth, .height = RtaPage::windowHeight,
                          .compact = &P::rtacompact, .minWidth = RtaPage::minWidth, .minHeight = RtaPage::minHeight,
                          .compactMinWidth = RtaPage::compactMinWidth, .compactMinHeight = RtaPage::compactMinHeight },
              .command = CommandTable::toggleRta,
              .fanout = PageRow::Fanout::whileOpen,
              .inUtilityMenu = true, .offlineWarning = "RTA not available!",
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  // The sole row with an offline warning: the utility menu hands it to the
                  // selector together with the title and entry, while the other rows there pass
                  // null.
                  return std::make_unique<RtaPage> (s.getMixer(), s.getLocal(), analyserWindowLinks (s));
              } },
            sectionRow ("buses", P::busesWindow, "Buses", CommandTable::toggleBuses, StripSection::Kind::buses),
            sectionRow ("dcas", P::dcasWindow, "DCAs", CommandTable::toggleDcas, StripSection::Kind::dcas),
            sectionRow ("user1", P::user1Window, "User 1", CommandTable::toggleUser1, StripSection::Kind::user1),
            sectionRow ("user2", P::user2Window, "User 2", CommandTable::toggleUser2, StripSection::Kind::user2),
            sectionRow ("dcaSpill", P::dcaSpillWindow, "DCA Spill", CommandTable::toggleDcaSpill,
                        StripSection::Kind::dcaSpill),
            // The snapshot and recorder pages act on the mixer as they open,
            // so they come back only when asked for.
            { .name = "snapshots",
              .window = { .entry = P::snapshotWindow, .title = "Snapshots", .pin = 1, .width = SceneModule::fullWidth,
                          .height = SceneModule::fullHeight, .compact = &P::snapcompact,
                          .compactWidth = SceneModule::compactWidth, .compactHeight = SceneModule::compactHeight },
              .command = CommandTable::toggleSnapshots,
              .fanout = PageRow::Fanout::whileOpen,
              .reopensAtStart = false,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  return std::make_unique<SceneModule> (s.getMixer(), s.getLocal(), s.getQuestions(),
                                                        [&s] { return s.getCom().isConnected(); });
              } },
            { .name = "recorder", .window = { .entry = P::recorderWindow, .title = "Recorder", .contentSized = true },
              .command = CommandTable::toggleRecorder,
              .fanout = PageRow::Fanout::whileOpen,
              .reopensAtStart = false,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  const auto links = streamLinks (s);
                  // Takes the three stream functions by copy and adds a fourth, with which the
                  // page asks for the USB listing when it needs it.
                  return std::make_unique<RecorderControl> (
                      s.getMixer(), RecorderControl::Links { links.isConnected, links.subscribe, links.unsubscribe,
                                                             [&s] { s.getUsbListing().read(); } });
              } },
        };
    }
}

const std::vector<PageRow>& PageTable::rows()
{
    // Built once, at the first call, and never changed, so pointers to rows, such as those the
    // main content keeps beside its pages, stay valid. build() itself must not call rows():
    // entering the initialisation of a static again is undefined. The factories may, as they run
    // later.
    static const auto table = build();
    return table;
}

const PageRow* PageTable::forCommand (juce::CommandID command)
{
    // The test against 0 matters because rows without a command hold 0: asking for 0 would
    // otherwise return the first of them, "fader". A command in two rows finds the earlier one,
    // and an unknown command gives null.
    for (const auto& row : rows())
        if (command != 0 && row.command == command)
            return &row;
    return nullptr;
}

} // namespace orva
