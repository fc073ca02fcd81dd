#pragma once

namespace orva
{

class Cchannel;
class Cchmix;
class Cchpeq;
class Croot;

/** The mixer settings of a freshly initialised mixer, as the editor sets them
    while offline: when there is no init file, and when the user asks for it.
    Every value goes through the normal setters, so each change is announced
    (and, through the queue, reaches the GUI). Some values depend on the
    model class of the root. */
class DefaultSettings
{
public:
    static void resetToDefaults (Croot& root);

    /** The effect units' texts: effect word, insert word, then the
        parameters from 01 on. */
    static const char* effectText (int unit) noexcept;

private:
    static void resetLinks (Croot& root);
    static void resetConfig (Croot& root);
    static void resetRouting (Croot& root);
    static void resetStrip (Croot& root, Cchannel& channel);
    static void resetSources (Croot& root, Cchannel& channel);
    static void resetDynamics (Cchannel& channel);
    static void resetEq (Cchpeq& eq);
    static void resetMix (Croot& root, Cchannel& channel);
    static void resetSends (Croot& root, Cchannel& channel, Cchmix& mix);
    static void resetDcas (Croot& root);
    static void resetEffects (Croot& root);
    static void resetHeadAmps (Croot& root);
};

} // namespace orva
