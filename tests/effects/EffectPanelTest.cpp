#include "XSession.h"

#include "controls/BoundControl.h"
#include "controls/ControlLookAndFeel.h"
#include "effects/Cfxdeesser.h"
#include "effects/Cfxlimiter.h"
#include "effects/Cfxvntrev.h"
#include "effects/EffectComponent.h"
#include "effects/EffectPanel.h"
#include "effects/EffectPanelTable.h"
#include "effects/EffectTap.h"
#include "effects/EffectTypes.h"
#include "model/Cfxnode.h"
#include "model/Cfxpar.h"
#include "model/Cfxunit.h"
#include "model/Clocal.h"
#include "model/Croot.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace orva::test
{

namespace
{
    /** The parameters the shown controls of a panel are bound to, as sorted indices. */
    std::vector<int> shownParameters (EffectPanel& panel, const Cfxunit& slot)
    {
        std::vector<int> shown;
        for (int k = 0; k < panel.controlCount(); ++k)
            if (auto* c = dynamic_cast<BoundControl*> (&panel.control (k)); c != nullptr && panel.control (k).isVisible())
                for (int i = 0; i < Cfxunit::parameterCount; ++i)
                    if (c->getParameter() == slot.pars[i])
                        shown.push_back (i);
        std::sort (shown.begin(), shown.end());
        return shown;
    }

    std::vector<int> range (int from, int to)
    {
        std::vector<int> r;
        for (int i = from; i < to; ++i)
            r.push_back (i);
        return r;
    }
}

/** Panels with the trees of an offline editor, drawn on a private X server. */
class EffectPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (display.isOpen());
        setenv ("DISPLAY", display.displayName().c_str(), 1);
        gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    }

    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    XSession display { 1000, 400 };
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
    ControlLookAndFeel lookAndFeel;
    std::unique_ptr<Croot> root = buildMixerTree();
    std::unique_ptr<Clocal> local = buildLocalTree();
    Cfxunit& slot = *root->fxUnits[1];
    Cfxnode& fx = *local->effects[1];
    EffectTap tap;
};

TEST_F (EffectPanels, PagesBindTheirShareOfTheParametersAndHideTheInactiveOnes)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("CHAM"));
    EffectComponent window (slot, fx, tap, {});
    window.openEffectWindow();
    auto& panel = dynamic_cast<EffectPanel&> (*window.getPanel());
    EXPECT_EQ (shownParameters (panel, slot), range (0, 6));

    fx.fxlayer->setIndex (2);
    window.showPage();
    EXPECT_EQ (shownParameters (panel, slot), range (12, 16)); // the last two faders hidden

    // A graphic EQ on page B becomes a stereo one: page A, all 32 faders.
    slot.type->setIndex (EffectTypes::typeOfWord ("GEQ2"));
    window.openEffectWindow();
    fx.fxlayer->setIndex (1);
    window.showPage();
    EXPECT_EQ (shownParameters (dynamic_cast<EffectPanel&> (*window.getPanel()), slot), range (32, 64));
    slot.type->setIndex (EffectTypes::typeOfWord ("GEQ"));
    window.openEffectWindow();
    EXPECT_EQ (fx.fxlayer->getIndex(), 0);
    EXPECT_EQ (shownParameters (dynamic_cast<EffectPanel&> (*window.getPanel()), slot), range (0, 32));

    // Bound by list: the vintage reverb's second page.
    slot.type->setIndex (EffectTypes::typeOfWord ("VREV"));
    window.openEffectWindow();
    fx.fxlayer->setIndex (1);
    window.showPage();
    EXPECT_EQ (shownParameters (dynamic_cast<EffectPanel&> (*window.getPanel()), slot),
               (std::vector<int> { 0, 3, 4, 5, 6, 7 })); // PreDelay, Vintage, Output, Level, LoCut, HiCut
}

TEST_F (EffectPanels, APanelFollowsItsOwnSlotOnly)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("CRS"));
    root->fxUnits[2]->type->setIndex (EffectTypes::typeOfWord ("CRS"));
    auto panel = EffectContent::create (slot.type->getIndex());
    panel->bindSlot (slot, 0, slot.type->getIndex());

    auto& other = *root->fxUnits[2]->pars[0];
    EXPECT_FALSE (panel->handleMessage ({ 'N', (uint8_t) NodeKind::effectParameters, 2, &other }));
    EXPECT_TRUE (panel->handleMessage ({ 'N', (uint8_t) NodeKind::effectParameters, 1, slot.pars[0] }));
}

TEST_F (EffectPanels, LimiterAndDeEsserBarsFollowTheirMeterValues)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("LIM"));
    Cfxlimiter limiter (slot.type->getIndex());
    limiter.bindSlot (slot, 0, slot.type->getIndex());

    int16_t values[4 * EffectContent::metersPerSlot] {};
    const ChangeMessage meters { 'M', 1, 3, values };
    values[EffectContent::metersPerSlot + 2] = 0;
    values[EffectContent::metersPerSlot + 3] = 110;
    values[2] = 2000; // slot 1's values: not this panel's
    EXPECT_TRUE (limiter.handleMessage (meters));
    EXPECT_EQ (limiter.meter (0).litCount(), 0);
    EXPECT_EQ (limiter.meter (1).litCount(), 10); // 110 x 0.000488 x 192 = 10.3

    slot.type->setIndex (EffectTypes::typeOfWord ("DES"));
    Cfxdeesser deesser (slot.type->getIndex());
    deesser.bindSlot (slot, 0, slot.type->getIndex());
    values[EffectContent::metersPerSlot + 2] = 2048; // 1.0: above 0.9, all eight lit
    values[EffectContent::metersPerSlot + 3] = 500;  // 0.244: above 0.2, from segment 4
    values[EffectContent::metersPerSlot + 4] = 0;    // none: the bottom light only
    deesser.handleMessage (meters);
    EXPECT_EQ (deesser.meter (0).litBegin(), 0);
    EXPECT_EQ (deesser.meter (1).litBegin(), 4);
    EXPECT_EQ (deesser.meter (2).litBegin(), 7);
    EXPECT_EQ (deesser.meter (2).litEnd(), 8);

    // "ST": the second pair of knobs sets Low and High; "M/S": LowS and HighS.
    auto& ms = *slot.pars[5];
    ms.setIndex (0);
    deesser.bindSlot (slot, 0, slot.type->getIndex());
    EXPECT_EQ (shownParameters (deesser, slot), (std::vector<int> { 0, 0, 1, 1, 4, 5 }));
    ms.setIndex (1);
    deesser.handleMessage ({ 'N', (uint8_t) NodeKind::effectParameters, 1, &ms });
    EXPECT_EQ (shownParameters (deesser, slot), (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
}

TEST_F (EffectPanels, TheVintageReverbsLightsShowItsParametersOnEveryPage)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("VREV"));
    Cfxvntrev panel (slot.type->getIndex());
    panel.bindSlot (slot, 1, slot.type->getIndex()); // the page without Decay's fader

    auto& decay = *slot.pars[1];
    auto& level = *slot.pars[5];
    decay.setReal (3.0f);
    panel.handleMessage ({ 'N', (uint8_t) NodeKind::effectParameters, 1, &decay });
    EXPECT_EQ (panel.row (0).getLit(), 4); // the fifth light: 2.9 is the first threshold reached

    level.setReal (0.0f);
    panel.handleMessage ({ 'N', (uint8_t) NodeKind::effectParameters, 1, &level });
    EXPECT_EQ (panel.row (7).getLit(), -1);
    level.setReal (8.0f);
    panel.handleMessage ({ 'N', (uint8_t) NodeKind::effectParameters, 1, &level });
    EXPECT_EQ (panel.row (7).getLit(), 0);

    int16_t values[4 * EffectContent::metersPerSlot] {};
    values[EffectContent::metersPerSlot] = -1000; // -3.9 dB: the second and third lights
    values[EffectContent::metersPerSlot + 1] = -2000;
    panel.handleMessage ({ 'M', 1, 3, values });
    EXPECT_EQ (panel.inputLight (0).getLit(), -1);
    EXPECT_EQ (panel.inputLight (1).getLit(), 0);
    EXPECT_EQ (panel.inputLight (2).getLit(), 0);
}

} // namespace orva::test
