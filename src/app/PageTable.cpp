#include "PageTable.h"

#include "CommandTable.h"
#include "ConnectPage.h"
#include "EditorSession.h"
#include "MainContentComponent.h"
#include "SetupModule.h"
#include "surface/FaderSection.h"
#include "model/Clocal.h"
#include "model/Clocalprefs.h"
#include "model/Cprefs.h"
#include "model/Croot.h"

namespace orva
{

namespace
{
    using P = Clocalprefs;

    constexpr int minimiseAndClose = juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton;

    FaderSection::Links faderLinks (EditorSession& s)
    {
        return { [&s] { return s.getCom().isConnected(); },
                 [&s] (int slot) { s.getSub().subscribe (slot); },
                 [&s] (int slot) { s.getSub().unsubscribe (slot); } };
    }

    std::vector<PageRow> build()
    {
        return {
            { .name = "fader",
              .mainView = true,
              .create = [] (const PageContext& c) -> std::unique_ptr<Page> {
                  auto& s = c.session;
                  auto fader = std::make_unique<FaderSection> (s.getMixer(), s.getLocal(), faderLinks (s));
                  fader->setSize (MainContentComponent::designWidth, MainContentComponent::designHeight);
                  fader->setOpaque (true);
                  return fader;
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
