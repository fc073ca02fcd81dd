#include "PageTable.h"

#include "CommandTable.h"
#include "ConnectPage.h"
#include "EditorSession.h"
#include "MainContentComponent.h"
#include "SetupModule.h"
#include "WindowSet.h"
#include "editors/ChannelCompressor.h"
#include "editors/ChannelDetails.h"
#include "editors/ChannelEq.h"
#include "editors/ChannelGate.h"
#include "editors/ChannelInput.h"
#include "editors/ChannelOutput.h"
#include "editors/ChannelSends.h"
#include "effects/ChannelEffect.h"
#include "effects/EffectComponent.h"
#include "setup/GuiScaleSelect.h"
#include "surface/ChannelMixer.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"
#include "surface/PageFiles.h"
#include "surface/UtilitySelect.h"
#include "model/EffectSlot.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"

namespace orva
{

namespace
{
    using P = EditorPreferences;

    constexpr int minimiseAndClose = juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton;

    void callOut (std::unique_ptr<juce::Component> content, juce::Component& at)
    {
        juce::CallOutBox::launchAsynchronously (std::move (content), at.getScreenBounds(), nullptr);
    }

    FaderSection::Links faderLinks (EditorSession& s)
    {
        return { [&s] { return s.getCom().isConnected(); },
                 [&s] (MeterStream stream) { s.getSub().subscribe (stream); },
                 [&s] (MeterStream stream) { s.getSub().unsubscribe (stream); } };
    }

    MainSection::Links mainLinks (const PageContext& c, FaderSection& fader, PageFiles& files)
    {
        auto& s = c.session;
        auto& w = c.windows;
        auto isConnected = [&s] { return s.getCom().isConnected(); };
        auto toggleWindow = [&w] (int entry) { w.isOpen (entry) ? w.close (entry) : (void) w.open (entry); };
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
        l.windows.showUtilitySelector = [&s, toggleWindow, isConnected] (juce::Component& at) {
            callOut (std::make_unique<UtilitySelect> (UtilitySelect::Links { toggleWindow, isConnected, &s.getQuestions() }),
                     at);
        };
        l.windows.showScaleSelector = [&s] (juce::Component& at) {
            // The fit buttons measure the main window's content.
            auto* window = dynamic_cast<juce::ResizableWindow*> (at.getTopLevelComponent());
            if (auto* content = window != nullptr ? window->getContentComponent() : nullptr)
                callOut (std::make_unique<GuiScaleSelect> (*s.getMixer().localPrefs->guiscale, *content), at);
        };
        l.page.saveOrLoad = [&files, &fader] (FileAction action) { files.saveOrLoad (action, fader.currentTab()); };
        l.page.pasteScope = [&fader] { return PageFiles::pasteScopeOfTab (fader.currentTab()); };
        l.snapshots = { isConnected, toggleWindow, &s.getQuestions() };
        l.recorder = { isConnected, toggleWindow };
        l.effects = { toggleWindow, showTab (FaderSection::fxTab) };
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
            : MainSection (c.session.getMixer(), c.session.getLocal(), mainLinks (c, fader, files)),
              files (c.session.getMixer(), c.session.getLocal(), c.session.getQueue(), c.session.getQuestions(),
                     [&s = c.session] { s.rereadEffectsAfterLoad(); })
        {
        }

        bool performCommand (juce::CommandID id) override
        {
            using namespace CommandTable;
            constexpr juce::CommandID transportKeys[] = { transportStop, transportPlay, transportRew, transportFf,
                                                         transportRec };
            for (int k = 0; k < TapeTransport::buttonCount; ++k)
                if (id == transportKeys[k])
                    return getRecorderRow().transport ((TapeTransport::Button) k), true;

            switch (id)
            {
                case save:         return getPageButtons().saveOrLoad (FileAction::save), true;
                case load:         return getPageButtons().saveOrLoad (FileAction::load), true;
                case CommandTable::loadSnapshot: return getSnapshotRow().loadSnapshot(), true;
                default:           return false;
            }
        }

        PageFiles& getFiles() noexcept { return files; }

    private:
        PageFiles files;
    };

    /** The fader section with the keys of its tabs. */
    class FaderSectionPage : public FaderSection
    {
    public:
        using FaderSection::FaderSection;

        bool performCommand (juce::CommandID id) override
        {
            switch (id)
            {
                case CommandTable::showMixerTab: return selectTab (mixerTab), true;
                case CommandTable::nextTab:      return stepTab (1), true;
                case CommandTable::previousTab:  return stepTab (-1), true;
                default:                         return false;
            }
        }
    };

    /** Asks the connected mixer for the analyser stream. */
    std::function<void()> analyserLink (EditorSession& s)
    {
        return [&s] {
            if (s.getCom().isConnected())
                s.getSub().subscribe (MeterStream::analyser);
        };
    }

    /** The window of effect slot k: the effect component of the slot. */
    PageRow effectWindowRow (int k)
    {
        static constexpr const char* names[] = { "fx1", "fx2", "fx3", "fx4" };
        static constexpr const char* titles[] = { "FX 1", "FX 2", "FX 3", "FX 4" };
        static constexpr juce::CommandID commands[] = { CommandTable::toggleFx1, CommandTable::toggleFx2,
                                                        CommandTable::toggleFx3, CommandTable::toggleFx4 };
        return { .name = names[k],
                 .window = { .entry = P::fx1Window + k, .title = titles[k], .background = Palette::panelDarkest,
                             .pin = 0, .contentSized = true },
                 .command = commands[k],
                 .fanout = PageRow::Fanout::whileOpen,
                 .create = [k] (const PageContext& c) -> std::unique_ptr<Page> {
                     auto& s = c.session;
                     auto& files = c.page<MainSectionPage> ("main").getFiles();
                     return std::make_unique<EffectComponent> (
                         *s.getMixer().fxUnits[k], *s.getLocal().effects[k], c.page<ChannelEffect> ("fx").getTap (k),
                         EffectComponent::Links { [&files, k] (FileAction action) { files.saveOrLoadEffect (action, k); } });
                 } };
    }

    std::vector<PageRow> build()
    {
        return {
            { .name = "fader",
              .mainView = true,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto fader = std::make_unique<FaderSectionPage> (s.getMixer(), s.getLocal(), faderLinks (s));
                  fader->setSize (MainContentComponent::designWidth, MainContentComponent::designHeight);
                  fader->setOpaque (true);
                  return fader;
              } },

            { .name = "mixer",
              .fanout = PageRow::Fanout::viaOwner,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto& fader = c.page<FaderSection> ("fader");
                  auto page = std::make_unique<ChannelMixer> (s.getMixer(), s.getLocal(),
                                                              [&fader] (int tab) { fader.selectTab (tab); });
                  fader.setTabPage (FaderSection::mixerTab, *page);
                  return page;
              } },

            { .name = "eq",
              .fanout = PageRow::Fanout::viaOwner,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto page = std::make_unique<ChannelEq> (s.getMixer(), s.getLocal(), s.getQuestions(), analyserLink (s));
                  c.page<FaderSection> ("fader").setTabPage (FaderSection::eqTab, *page);
                  return page;
              } },

            { .name = "gate",
              .fanout = PageRow::Fanout::viaOwner,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto page = std::make_unique<ChannelGate> (s.getMixer(), s.getLocal(), s.getQuestions());
                  c.page<FaderSection> ("fader").setTabPage (FaderSection::gateTab, *page);
                  return page;
              } },

            { .name = "comp",
              .fanout = PageRow::Fanout::viaOwner,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto page = std::make_unique<ChannelCompressor> (s.getMixer(), s.getLocal(), s.getQuestions());
                  c.page<FaderSection> ("fader").setTabPage (FaderSection::compTab, *page);
                  return page;
              } },

            { .name = "details",
              .fanout = PageRow::Fanout::viaOwner,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto page = std::make_unique<ChannelDetails> (s.getMixer(), s.getLocal(), s.getQuestions());
                  c.page<FaderSection> ("fader").setTabPage (FaderSection::channelTab, *page);
                  return page;
              } },

            { .name = "input",
              .fanout = PageRow::Fanout::viaOwner,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto page = std::make_unique<ChannelInput> (s.getMixer(), s.getLocal(), s.getQuestions());
                  c.page<FaderSection> ("fader").setTabPage (FaderSection::inputTab, *page);
                  return page;
              } },

            { .name = "sends",
              .fanout = PageRow::Fanout::viaOwner,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto page = std::make_unique<ChannelSends> (s.getMixer(), s.getLocal());
                  c.page<FaderSection> ("fader").setTabPage (FaderSection::sendsTab, *page);
                  return page;
              } },

            { .name = "output",
              .fanout = PageRow::Fanout::viaOwner,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto page = std::make_unique<ChannelOutput> (s.getMixer(), s.getLocal());
                  c.page<FaderSection> ("fader").setTabPage (FaderSection::mainTab, *page);
                  return page;
              } },

            { .name = "main",
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& fader = c.page<FaderSection> ("fader");
                  auto main = std::make_unique<MainSectionPage> (c, fader);
                  fader.setRightSection (*main);
                  return main;
              } },

            { .name = "connect",
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  return std::make_unique<ConnectPage> (s.getConnection(), s.getLocal().version,
                                                        s.getMixer().prefs->name);
              } },

            { .name = "setup",
              .window = { .entry = P::setupWindow, .title = "Setup", .buttons = minimiseAndClose,
                          .width = 600, .height = 406 },
              .command = CommandTable::toggleSetup,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto module = std::make_unique<SetupModule>();
                  module->addPage ("Connection", c.page<ConnectPage> ("connect"));
                  module->onTabChanged = [&s = c.session] { s.copyNetworkSettings(); };
                  return module;
              } },

            // The effects: the "FX" tab and the four effect windows.
            { .name = "fx",
              .fanout = PageRow::Fanout::viaOwner,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& w = c.windows;
                  auto page = std::make_unique<ChannelEffect> (
                      c.session.getMixer(),
                      ChannelEffect::Links { [&w] (int slot) { w.open (P::fx1Window + slot); } });
                  c.page<FaderSection> ("fader").setTabPage (FaderSection::fxTab, *page);
                  return page;
              } },
            effectWindowRow (0),
            effectWindowRow (1),
            effectWindowRow (2),
            effectWindowRow (3),
        };
    }
}

const std::vector<PageRow>& PageTable::rows()
{
    static const auto table = build();
    return table;
}

const PageRow* PageTable::forCommand (juce::CommandID command)
{
    for (const auto& row : rows())
        if (command != 0 && row.command == command)
            return &row;
    return nullptr;
}

} // namespace orva
