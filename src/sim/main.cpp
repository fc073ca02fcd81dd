/*
 * Runs the mixer simulator as a command line program. It parses the options, loads the saved
 * state, opens the mixer and firmware ports, reports them on stderr and then stays in run until
 * SIGINT or SIGTERM stops it. The state is saved only after such a run, not when a port fails to
 * open. The exit code is 2 for bad options and 1 for a failed open or save.
 */
#include "FirmwarePort.h"
#include "MixerSim.h"
#include "model/OfflineEmulation.h"

#include <csignal>
#include <cstdio>

namespace
{
    orva::MixerSim* running = nullptr;

    extern "C" void onSignal (int)
    {
        if (running != nullptr)
            running->stop();
    }
}

int main (int argc, char** argv)
{
    orva::SimOptions options;
    std::string error;

    if (! options.parse (argc, argv, error))
    {
        std::fprintf (stderr, "orva-mixer-sim: %s\n%s", error.c_str(), orva::SimOptions::usage());
        return 2;
    }

    if (options.help)
    {
        std::fputs (orva::SimOptions::usage(), stdout);
        return 0;
    }

    orva::MixerSim sim (options);
    orva::OfflineEmulation reactions (sim.getRoot());
    sim.setReaction ([&reactions] (const orva::ChangeMessage& m) { reactions.react (m); });
    // Said, not kept quiet: the state written at exit replaces the file.
    if (std::string problem; ! sim.loadState (problem) && ! problem.empty())
        std::fprintf (stderr, "orva-mixer-sim: the state file %s: starting from the defaults\n", problem.c_str());
    orva::FirmwarePort firmware (options);

    if (! sim.open (error) || ! firmware.open (error))
    {
        std::fprintf (stderr, "orva-mixer-sim: %s\n", error.c_str());
        return 1;
    }

    // Set before the handlers are installed, so that the first signal already finds the simulator.
    running = &sim;
    std::signal (SIGINT, onSignal);
    std::signal (SIGTERM, onSignal);
    // The ports bound, not the ones asked for: with 0 this line is how a
    // caller learns them.
    std::fprintf (stderr, "orva-mixer-sim: %s (%s, firmware %s) on port %d, firmware port %d\n", options.name.c_str(),
                  options.model.c_str(), options.firmware.c_str(), sim.boundPort(), firmware.boundPort());
    std::fflush (stderr);

    sim.run();
    // From here on a signal finds nothing to stop while the state is being saved.
    running = nullptr;

    if (! sim.saveState (error))
    {
        std::fprintf (stderr, "orva-mixer-sim: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
