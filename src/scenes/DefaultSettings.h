#pragma once

namespace orva
{

class Strip;
class StripMix;
class StripEq;
class MixerRoot;

/** The mixer settings of a freshly initialised mixer, as the editor sets them
    while offline: when there is no init file, and when the user asks for it.
    Every value goes through the normal setters, so each change is announced
    (and, through the queue, reaches the GUI). Some values depend on the
    model class of the root. */
class DefaultSettings
{
public:
    static void resetToDefaults (MixerRoot& root);

    /** The effect units' texts: effect word, insert word, then the
        parameters from 01 on. */
    static const char* effectText (int unit) noexcept;

private:
    static void resetLinks (MixerRoot& root);
    static void resetConfig (MixerRoot& root);
    static void resetRouting (MixerRoot& root);
    static void resetStrip (MixerRoot& root, Strip& channel);
    static void resetSources (MixerRoot& root, Strip& channel);
    static void resetDynamics (Strip& channel);
    static void resetEq (StripEq& eq);
    static void resetMix (MixerRoot& root, Strip& channel);
    static void resetSends (MixerRoot& root, Strip& channel, StripMix& mix);
    static void resetDcas (MixerRoot& root);
    static void resetEffects (MixerRoot& root);
    static void resetHeadAmps (MixerRoot& root);
};

} // namespace orva
