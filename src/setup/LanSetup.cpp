/*
 * Edits the mixer's network settings on one of three pages, picked by mode, without touching the
 * mixer until "apply" is pressed. The controls are bound to a working copy and to separate address
 * texts, and the mixer's own preferences serve as the side to compare with. apply() takes over
 * typed text, checks it, asks if a connected mixer would move, and then sendToMixer() applies the
 * settings and may request an update a little later. In the other direction recordArrived() lets
 * changes at the mixer replace the copy and keeps the two buttons up to date. The copy is shared,
 * so the comparison behind the buttons covers all pages.
 */
#include "LanSetup.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/EditorState.h"
#include "model/MixerActions.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/NetworkSetupState.h"
#include "model/NodeKind.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"
#include "net/NetworkAddressCheck.h"

namespace orva
{

namespace
{
    using LF = ControlLookAndFeel;
    using Icon = QuestionBox::Icon;

    constexpr juce::juce_wchar passwordDot = 0x25cf;
    constexpr int updateDelayMs = 200;
    // The values are button positions and indices into securityNames, and their order matters: ">=
    // wpa" is used to mean both WPA kinds.
    enum Security { open = 0, wep = 1, wpa = 2, wpa2 = 3 };

    // Indexed by the page's mode, so the order must follow LanSetup::Mode.
    const char* const headings[] = { "LAN Settings:", "WLAN Settings:", "Access Point Settings:" };
    // The index is the value the button writes. The WLAN page offers only the first two.
    const char* const modeNames[] = { "STATIC", "DHCP", "DHCP Server" };
    const char* const securityNames[] = { "OPEN", "WEP", "WPA", "WPA2" };

    /** The row labels of each page, top to bottom. */
    juce::StringArray lanRowLabels (LanSetup::Mode mode)
    {
        // The position in a list is the row on the page, so the order must match the positions in
        // layOut(). paint() looks for the exact text "KEY" to hide that row.
        switch (mode)
        {
            case LanSetup::lan:  return { "LAN Mode", "IP Address", "Subnet Mask", "Gateway" };
            case LanSetup::wlan: return { "Security", "SSID", "KEY", "Mode", "IP Address", "Subnet Mask", "Gateway" };
            default:             return { "Security", "SSID", "KEY", "WLAN Channel" };
        }
    }

    // The search starts at the parent, so a parameter is not under itself. A null node gives
    // false.
    bool isUnder (const Parameter& p, const TreeNode* node) noexcept
    {
        for (auto* n = p.parent; n != nullptr; n = n->parent)
            if (n == node)
                return true;
        return false;
    }

    bool sameAddress (const MixerPreferences::Address& a, const MixerPreferences::Address& b) noexcept
    {
        for (int i = 0; i < 4; ++i)
            if (a.octets[i]->getIndex() != b.octets[i]->getIndex())
                return false;
        return true;
    }

    juce::String dotted (const MixerPreferences::Address& a)
    {
        juce::StringArray parts;
        for (auto* octet : a.octets)
            parts.add (juce::String (octet->getIndex()));
        return parts.joinIntoString (".");
    }

    // Compares byte by byte, so upper and lower case differ. Neither parameter may be null.
    bool sameText (const Parameter* a, const Parameter* b) noexcept
    {
        return std::strcmp (a->textValue(), b->textValue()) == 0;
    }

    // The length is in bytes and not in characters: a letter that takes two bytes in UTF-8 counts
    // as two.
    void takeText (Parameter& to, const Parameter& from) noexcept
    {
        to.setText (from.textValue(), (int) std::strlen (from.textValue()));
    }

    juce::String textOf (const Parameter* p)
    {
        return juce::String::fromUTF8 (p->textValue());
    }
}

// The member called mixer is only the mixer's preferences node; the whole mixer is context.mixer.
// copy, mixer and network are references, so what they refer to must outlive the page.
LanSetup::LanSetup (const SetupContext& s, Mode m)
    : Page (juce::String ("LanSetup ") + headings[m]),
      context (s),
      mode (m),
      copy (*s.local.prefsCopy),
      mixer (*s.mixer.prefs),
      network (*s.local.network)
{
    buildAddressBoxes();
    buildWirelessBoxes();
    buildSwitches();

    cancelButton.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::cancelText));
    applyButton.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::applyText));
    for (auto* b : { &cancelButton, &applyButton })
    {
        b->addListener (this);
        addAndMakeVisible (*b);
    }

    // Must come after the build steps: it places the controls and reads the bound values to decide
    // what is visible and enabled.
    refreshAll();
}

LanSetup::~LanSetup()
{
    for (auto* b : { &cancelButton, &applyButton })
        b->removeListener (this);
    // On the LAN page this listener was never added; removing it there has no effect.
    showPassword.removeListener (this);
}

void LanSetup::buildAddressBoxes()
{
    // The access point page has no address rows. Its boxes stay unbound, which is how apply()
    // knows to skip them.
    if (mode == accessPoint)
        return;

    for (int k = 0; k < NetworkSetupState::addressTexts; ++k)
    {
        auto& box = addressBoxes[k];
        // This limits the characters, not the form: "999.1" can still be typed, so
        // checkAddresses() has to judge the text.
        box.setInputRestrictions (16, "0123456789.");
        box.bind (addressTexts()[k]);
        controls.add (box);
        addAndMakeVisible (box);
    }
}

void LanSetup::buildWirelessBoxes()
{
    if (mode == lan)
        return;

    ssidBox.setInputRestrictions (32);
    ssidBox.bind (ssid());
    keyBox.setInputRestrictions (64);
    // The key is a secret: it is drawn as dots unless the user asks to see it.
    keyBox.setPasswordCharacter (passwordDot);
    keyBox.bind (key());
    controls.add (ssidBox, keyBox);
    addAndMakeVisible (ssidBox);
    // Added without being shown, like the switch below: showKeyRow() decides whether the security
    // in use needs a key.
    addChildComponent (keyBox);

    showPassword.addListener (this);
    addChildComponent (showPassword);

    if (mode == accessPoint)
    {
        // JUCE keeps item id 0 for "nothing selected", so the ids start at 1 and equal the channel
        // number.
        for (int channel = 1; channel <= 11; ++channel)
            channelBox.addItem ("Channel " + juce::String (channel), channel);
        channelBox.bind (copy.apChannel);
        controls.add (channelBox);
        addAndMakeVisible (channelBox);
    }
}

void LanSetup::buildSwitches()
{
    // Buttons beyond the count stay unbound and hidden. The access point page has no mode row at
    // all.
    const int modes = mode == lan ? 3 : mode == wlan ? 2 : 0;
    for (int i = 0; i < modes; ++i)
    {
        modeButtons[i].setButtonText (modeNames[i]);
        modeButtons[i].setRule (SwitchRule::choice (i));
        modeButtons[i].bind (mode == lan ? copy.lanMode : copy.isMode);
        controls.add (modeButtons[i]);
        addAndMakeVisible (modeButtons[i]);
    }

    // The access point offers OPEN and WEP only, the first two names.
    const int securities = mode == wlan ? 4 : mode == accessPoint ? 2 : 0;
    for (int i = 0; i < securities; ++i)
    {
        securityButtons[i].setButtonText (securityNames[i]);
        securityButtons[i].setRule (SwitchRule::choice (i));
        securityButtons[i].bind (security());
        controls.add (securityButtons[i]);
        addAndMakeVisible (securityButtons[i]);
    }
}

//==============================================================================
Parameter* LanSetup::security() const { return mode == wlan ? copy.isSecurity : mode == accessPoint ? copy.apSecurity : nullptr; }
// On the LAN page this and key() fall through to the access point's parameters, while security()
// gives null. Callers have to rule out the LAN page first.
Parameter* LanSetup::ssid() const     { return mode == wlan ? copy.isSsid : copy.apSsid; }
Parameter* LanSetup::key() const      { return mode == wlan ? copy.isKey : copy.apKey; }
// The access point page gets the WLAN texts here, although it shows none, so callers must check
// the mode.
Parameter* const* LanSetup::addressTexts() const { return mode == lan ? network.lanip : network.isip; }

void LanSetup::refreshAll()
{
    Page::refreshAll();
    layOut();
    showKeyRow();
    updateApplyButtons();
    repaint();
}

// Rows are 40 apart, as are the labels in paint(). The label of row 1 starts at 96 and is 30 high,
// its box starts at 100 and is 20 high, so their centres lie within a pixel.
void LanSetup::layOut()
{
    cancelButton.setBounds (450, 20, 60, 26);
    applyButton.setBounds (520, 20, 60, 26);

    if (mode == lan)
    {
        modeButtons[0].setBounds (200, 60, 60, 26);
        modeButtons[1].setBounds (270, 60, 60, 26);
        modeButtons[2].setBounds (340, 60, 120, 26);
        for (int k = 0; k < 3; ++k)
            addressBoxes[k].setBounds (200, 100 + 40 * k, 160, 20);
        return;
    }

    // All four are placed on both wireless pages; on the access point page the last two were never
    // made visible.
    for (int i = 0; i < 4; ++i)
        securityButtons[i].setBounds (200 + 70 * i, 60, 60, 26);
    ssidBox.setBounds (200, 100, 200, 20);
    keyBox.setBounds (200, 140, 200, 20);
    showPassword.setBounds (420, 140, 160, 20);

    if (mode == wlan)
    {
        modeButtons[0].setBounds (200, 180, 60, 26);
        modeButtons[1].setBounds (270, 180, 60, 26);
        for (int k = 0; k < 3; ++k)
            addressBoxes[k].setBounds (200, 220 + 40 * k, 160, 20);
    }
    else
    {
        channelBox.setBounds (200, 180, 100, 26);
    }
}

// The repaint is needed because the "KEY" label is painted and does not follow the visibility of
// the box.
void LanSetup::showKeyRow()
{
    if (mode == lan)
        return;

    const bool keyed = security()->getIndex() != open;
    keyBox.setVisible (keyed);
    showPassword.setVisible (keyed);
    repaint();
}

void LanSetup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
    g.setColour (juce::Colour (Palette::text));

    g.setFont (LF::arialBold (16.0f));
    g.drawText (headings[mode], 50, 15, mode == accessPoint ? 220 : 200, 30, juce::Justification::centredLeft);

    g.setFont (LF::arial (14.0f));
    // The mode test must come first, as security() is null on the LAN page.
    const bool keyed = mode != lan && security()->getIndex() != open;
    const auto labels = lanRowLabels (mode);
    // A hidden "KEY" label keeps its row, so the rows below do not move up.
    for (int row = 0; row < labels.size(); ++row)
        if (labels[row] != "KEY" || keyed)
            g.drawText (labels[row], mode == lan ? 70 : 80, 56 + 40 * row, 160, 30, juce::Justification::centredLeft);
}

//==============================================================================
void LanSetup::buttonClicked (juce::Button* b)
{
    if (b == &showPassword)
    {
        // For a JUCE text editor, password character 0 means plain text.
        keyBox.setPasswordCharacter (showPassword.getToggleState() ? 0 : passwordDot);
        keyBox.repaint();
    }
    else if (b == &cancelButton)
        cancel();
    else if (b == &applyButton)
        apply();
}

// The boxes and buttons are refreshed after the copying, so that they show the values just taken
// over.
void LanSetup::cancel()
{
    context.copyNetworkSettings();
    refreshAll();
}

// Typed text is taken over first because the checks and comparisons below read the parameters and
// not the boxes.
void LanSetup::apply()
{
    // What is typed but not yet taken counts: the user sees it in the box.
    for (auto* box : { &addressBoxes[0], &addressBoxes[1], &addressBoxes[2], &ssidBox, &keyBox })
        if (box->getParameter() != nullptr && box->getText() != box->parameterText())
            box->textEditorReturnKeyPressed (*box);

    // The first failed check ends the attempt, so the user sees one warning at a time and nothing
    // is sent.
    if (! checkWireless() || ! checkAddresses())
        return;

    // Decided before sending, since it compares the copy with what the mixer still holds; once the
    // settings are applied the difference may be gone.
    const bool update = needsUpdate();
    if (! movesConnectedMixer())
    {
        sendToMixer (update);
        return;
    }

    // The answer may arrive after the page is gone. Any choice but the first, "Apply", sends
    // nothing and leaves the edits in place.
    juce::WeakReference<LanSetup> self (this);
    context.questions.ask (Icon::question, "The mixer may lose its connection to the editor!",
                                " Apply the new address anyway?", { "Apply", "Cancel" },
                                [self, update] (int choice) {
                                    if (self != nullptr && choice == 0)
                                        self->sendToMixer (update);
                                });
}

// Warns about the first problem only and returns false. The LAN page and open security pass at
// once, which also keeps the null security() of the LAN page from being used.
bool LanSetup::checkWireless()
{
    if (mode == lan || security()->getIndex() == open)
        return true;

    auto& questions = context.questions;
    // WEP keys are 5 or 13 characters long, so a key of 8 is refused there but passes for WPA,
    // where it only must not be empty.
    const int keyLength = (int) std::strlen (key()->textValue());

    if (std::strlen (ssid()->textValue()) == 0)
        questions.warn (Icon::warning, "SSID should be at least one character", " Please check!");
    else if (security()->getIndex() == wep && keyLength != 5 && keyLength != 13)
        questions.warn (Icon::warning, "KEY has to be 5 or 13 digits", " Please check!");
    else if (security()->getIndex() >= wpa && keyLength == 0)
        questions.warn (Icon::warning, "KEY should be at least one character", " Please check!");
    else
        return true;
    return false;
}

bool LanSetup::checkAddresses()
{
    if (mode == accessPoint)
        return true;

    // Only addressing the user changes is refused: the mixer runs with what
    // it holds already, and a client interface never set up (a fixed
    // address of 0.0.0.0, as a mixer comes) must still take a new key.
    if (! addressingChanged())
        return true;

    const auto* texts = addressTexts();
    // Index 0 is "STATIC", the one mode in which the user supplies the address.
    const bool fixed = (mode == lan ? copy.lanMode : copy.isMode)->getIndex() == 0;
    // An empty reason means that the addresses can be used.
    const auto reason = NetworkAddressCheck::problem ({ textOf (texts[0]), textOf (texts[1]), textOf (texts[2]) }, fixed);
    if (reason.isEmpty())
        return true;

    context.questions.warn (Icon::warning, reason.toStdString(), " Please check!");
    return false;
}

// Compares the texts and not the working copy, because a text that is no address never reaches the
// copy and would look unchanged. The mode counts too: going from DHCP to STATIC brings the
// addresses under the check even if their texts stay the same.
bool LanSetup::addressingChanged() const
{
    const bool lanPage = mode == lan;
    if ((lanPage ? copy.lanMode : copy.isMode)->getIndex() != (lanPage ? mixer.lanMode : mixer.isMode)->getIndex())
        return true;

    const MixerPreferences::Address* const held[] = { lanPage ? &mixer.lanAddr : &mixer.isAddr,
                                                      lanPage ? &mixer.lanMask : &mixer.isMask,
                                                      lanPage ? &mixer.lanGateway : &mixer.isGateway };
    const auto* texts = addressTexts();
    for (int k = 0; k < NetworkSetupState::addressTexts; ++k)
        if (textOf (texts[k]).trim() != dotted (*held[k]))
            return true;
    return false;
}

// Tells whether the mixer must be asked to re-apply its interface after taking the values. On the
// LAN page a fixed address asks for it each time, while DHCP or DHCP Server does so only when the
// mode itself changed. The access point page never asks.
bool LanSetup::needsUpdate() const
{
    if (mode == lan)
        return copy.lanMode->getIndex() == 0 || copy.lanMode->getIndex() != mixer.lanMode->getIndex();

    if (mode == wlan)
    {
        // Any change of the client's settings makes the mixer join afresh; a
        // WPA key is sent with a new join even when it did not change.
        const bool keyed = copy.isSecurity->getIndex() >= wpa && std::strlen (copy.isKey->textValue()) > 0;
        return keyed || copy.isSecurity->getIndex() != mixer.isSecurity->getIndex()
               || copy.isMode->getIndex() != mixer.isMode->getIndex() || ! sameText (copy.isSsid, mixer.isSsid)
               || ! sameText (copy.isKey, mixer.isKey) || ! sameAddress (copy.isAddr, mixer.isAddr)
               || ! sameAddress (copy.isMask, mixer.isMask) || ! sameAddress (copy.isGateway, mixer.isGateway);
    }

    return false;
}

// Decides whether apply() asks first. Only a change of mode or of the address itself counts; a new
// mask or gateway alone is sent without a question. With no connection there is nothing to lose,
// so the answer is false.
bool LanSetup::movesConnectedMixer() const
{
    if (mode == accessPoint || ! context.isConnected())
        return false;

    if (mode == lan)
        return copy.lanMode->getIndex() != mixer.lanMode->getIndex() || ! sameAddress (copy.lanAddr, mixer.lanAddr);
    return copy.isMode->getIndex() != mixer.isMode->getIndex() || ! sameAddress (copy.isAddr, mixer.isAddr);
}

void LanSetup::sendToMixer (bool update)
{
    // The texts are parsed before the settings are applied, so that the typed addresses go out
    // with them.
    network.parseAddresses();
    context.applyNetworkSettings();
    if (! update)
        return;

    // The mixer takes the new values first and only then re-applies its
    // interface; waiting here would stop the whole surface meanwhile.
    updateCall.callAfter (updateDelayMs, [this] {
        auto& updnet = *context.mixer.action->updnet;
        // The value is the page's position plus one: following the order of the headings, LAN
        // gives 1 and WLAN gives 2.
        updnet.setIndex (mode + 1);
        // The connection may have ended during the delay, so it is tested again here.
        if (context.isConnected())
            context.sendNow (updnet);
    });
}

//==============================================================================
void LanSetup::recordArrived (const ChangeMessage& m)
{
    // A record need not carry a parameter. The null test also keeps the comparison with security()
    // sound on the LAN page, where that is null.
    auto* p = m.parameter();
    if (p == nullptr)
        return;

    if (p == security())
        showKeyRow();

    // The mode test leaves out the access point page, for which addressTexts() gives the WLAN
    // texts.
    for (auto* text : { addressTexts()[0], addressTexts()[1], addressTexts()[2] })
        if (p == text && mode != accessPoint)
            updateApplyButtons();

    // From here on only preference records matter; the address texts were dealt with above.
    if (m.nodeKind() != NodeKind::prefs)
        return;

    // The copy has to follow the mixer before the buttons are updated, or they would compare with
    // the old copy.
    if (isUnder (*p, &mixer))
        followMixer (*p);
    updateApplyButtons();
}

// Names and keys are handled one by one, so that a record for one of them leaves the other edits
// on the page alone. Those of the other wireless page are ignored.
void LanSetup::followMixer (const Parameter& p)
{
    if (mode != lan && (&p == mixer.isSsid || &p == mixer.apSsid || &p == mixer.isKey || &p == mixer.apKey))
    {
        // Only this page's own name and key, taken over alone.
        if (&p == (mode == wlan ? mixer.isSsid : mixer.apSsid))
            takeText (*ssid(), p);
        else if (&p == (mode == wlan ? mixer.isKey : mixer.apKey))
            takeText (*key(), p);
        return;
    }

    // Any other change under this page's own node takes the same path as cancel(), so edits not
    // yet applied give way to the mixer's values. Changes under the nodes of other pages are left
    // to those pages.
    const TreeNode* own = mode == lan ? mixer.lan : mode == wlan ? mixer.is : mixer.ap;
    if (isUnder (p, own))
    {
        context.copyNetworkSettings();
        refreshAll();
    }
}

// Both buttons go together: if nothing differs there is nothing to send and nothing to take back.
void LanSetup::updateApplyButtons()
{
    const bool differs = differsFromMixer() || addressTextsDiffer();
    applyButton.setEnabled (differs);
    cancelButton.setEnabled (differs);
}

// Covers the LAN, WLAN and access point settings whatever the mode, so an edit made on one page
// can enable the buttons of another.
bool LanSetup::differsFromMixer() const
{
    const Parameter* const pairs[][2] = {
        { copy.lanMode, mixer.lanMode }, { copy.isMode, mixer.isMode }, { copy.isSecurity, mixer.isSecurity },
        { copy.apSecurity, mixer.apSecurity }, { copy.apChannel, mixer.apChannel }
    };
    for (auto& pair : pairs)
        if (pair[0]->getIndex() != pair[1]->getIndex())
            return true;

    return ! sameText (copy.isSsid, mixer.isSsid) || ! sameText (copy.isKey, mixer.isKey)
           || ! sameText (copy.apSsid, mixer.apSsid) || ! sameText (copy.apKey, mixer.apKey)
           || ! sameAddress (copy.lanAddr, mixer.lanAddr) || ! sameAddress (copy.lanMask, mixer.lanMask)
           || ! sameAddress (copy.lanGateway, mixer.lanGateway) || ! sameAddress (copy.isAddr, mixer.isAddr)
           || ! sameAddress (copy.isMask, mixer.isMask) || ! sameAddress (copy.isGateway, mixer.isGateway);
}

bool LanSetup::addressTextsDiffer() const
{
    // A text that does not read as an address leaves the working copy as it
    // was; "APPLY" must still be there to say what is wrong with it.
    const MixerPreferences::Address* const shown[] = { &mixer.lanAddr, &mixer.lanMask, &mixer.lanGateway,
                                                       &mixer.isAddr, &mixer.isMask, &mixer.isGateway };
    // The WLAN entries follow the three LAN ones in shown: k = 1 compares the LAN mask with entry
    // 1 and the WLAN mask with entry 4.
    for (int k = 0; k < NetworkSetupState::addressTexts; ++k)
        if (textOf (network.lanip[k]).trim() != dotted (*shown[k]) || textOf (network.isip[k]).trim() != dotted (*shown[k + 3]))
            return true;
    return false;
}

} // namespace orva
