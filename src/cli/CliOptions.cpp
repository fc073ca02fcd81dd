/*
 * Turns the words of the command line into the fields of CliOptions and refuses what does not fit.
 * parse() first takes options up to the first word without a leading "--", then takes that word as
 * the command and the rest as its arguments, and last checks the command's name and argument count
 * against a table. Whether the arguments make sense, such as an address or a file name, is left to
 * CliSession, which branches on the same command names.
 */
#include "CliOptions.h"

#include <cstdlib>

namespace orva
{

namespace
{
    struct Command { const char* name; int minArgs, maxArgs; };
    // The counts leave out the command word itself. A name added here also needs a branch in
    // CliSession::run() and a line in usage(). The minimums matter beyond the message: get() and
    // set() in CliSession read arguments[0] without checking that it exists.
    constexpr Command commands[] = { { "discover", 0, 0 }, { "get", 1, 1 }, { "set", 2, 1000 },
                                     { "save-scene", 1, 1 }, { "load-scene", 1, 1 }, { "watch", 0, 0 },
                                     { "firmware", 1, 1 } };

    // Leaves out untouched on failure, so a refused port keeps its default.
    bool toInt (const char* text, int low, int high, int& out)
    {
        char* end = nullptr;
        const long v = std::strtol (text, &end, 10);
        // Nothing converted (empty text) leaves end at text, and trailing characters leave it
        // short of the terminator, as in "80x". A number too big for long comes back as the limit
        // of long, which the range check then refuses.
        if (end == text || *end != 0 || v < low || v > high)
            return false;
        out = (int) v;
        return true;
    }
}

const char* CliOptions::usage() noexcept
{
    // The defaults quoted here repeat the initialisers in CliOptions.h and have to change with
    // them.
    return "usage: orva-cli [--mixer IP] [--timeout S] COMMAND [ARGUMENTS]\n"
           "\n"
           "Commands:\n"
           "  discover              list the mixers that answer within the timeout: IP, name, model, firmware\n"
           "  get ADDRESS           print ADDRESS and its values as a scene-file line\n"
           "  set ADDRESS VALUE...  set values, read as a scene-file line is read, and print the result;\n"
           "                        the words for a single text make that text; a single - reads the\n"
           "                        values from one line of standard input (a key kept off the command line)\n"
           "  save-scene FILE       read the whole mixer and write it as a scene file\n"
           "  load-scene FILE       write a scene file to the mixer and wait until every node is confirmed\n"
           "  watch                 print every change the mixer reports until interrupted\n"
           "  firmware FILE         load a firmware update file into the mixer\n"
           "\n"
           "Options:\n"
           "  --mixer IP            talk to this mixer (default: the first one discovery finds)\n"
           "  --timeout S           seconds to wait for answers (default 3)\n"
           "  --port N              the mixer's OSC port (default 10024)\n"
           "  --firmware-port N     the mixer's firmware update port (default 10018)\n"
           "  --slow-sync           keep one request in flight at a time (save-scene, load-scene), for a mixer\n"
           "                        or network that stumbles over bursts\n"
           "  --show-secrets        print the WLAN and access point keys in clear (get, set, watch);\n"
           "                        they are shown as \"********\" otherwise\n"
           "  --help                show this text\n"
           "\n"
           "Exit codes: 0 done; 1 bad command line; 2 no mixer answering; 3 unknown address;\n"
           "4 a value or line that does not read; 5 a file that cannot be read or written;\n"
           "6 firmware refused (incompatible mixer firmware, or a failed update);\n"
           "7 a scene only partly loaded: the mixer did not confirm every node.\n";
}

// On failure, fields set by earlier options keep their new values.
bool CliOptions::parse (int argc, const char* const* argv, std::string& error)
{
    int i = 1;
    for (; i < argc; ++i)
    {
        const std::string option = argv[i];
        // Options after the command are therefore plain arguments: "get ADDRESS --show-secrets"
        // counts two and is refused. It also lets set take values such as -5 or a single -.
        if (option.rfind ("--", 0) != 0)
            break;

        if (option == "--help")
        {
            // Returns with command still empty, so the caller has to look at help before using
            // command.
            help = true;
            return true;
        }

        if (option == "--slow-sync")
        {
            oneAtATime = true;
            continue;
        }

        if (option == "--show-secrets")
        {
            showSecrets = true;
            continue;
        }

        // Options without a value must be handled above, or they would swallow the next word.
        if (i + 1 >= argc)
        {
            error = "missing value for " + option;
            return false;
        }

        const char* value = argv[++i];
        bool ok = true;

        if (option == "--mixer")              mixer = value;
        else if (option == "--port")          ok = toInt (value, 1, 65535, port);
        else if (option == "--firmware-port") ok = toInt (value, 1, 65535, firmwarePort);
        else if (option == "--timeout")
        {
            char* end = nullptr;
            timeoutSeconds = std::strtod (value, &end);
            // A NaN fails the first comparison and infinity the last. The limit keeps timeoutMs()
            // at 3600000 or less, well inside an int.
            ok = end != value && *end == 0 && timeoutSeconds > 0 && timeoutSeconds <= 3600;
        }
        else
        {
            error = "unknown option " + option;
            return false;
        }

        if (! ok)
        {
            error = "bad value '" + std::string (value) + "' for " + option;
            return false;
        }
    }

    if (i >= argc)
    {
        error = "no command given";
        return false;
    }

    // For "orva-cli --timeout 5 set A B", i is 3 here: command becomes "set" and arguments A and
    // B. With nothing after the command the range is empty.
    command = argv[i++];
    arguments.assign (argv + i, argv + argc);

    for (const auto& c : commands)
    {
        if (command != c.name)
            continue;

        if ((int) arguments.size() < c.minArgs || (int) arguments.size() > c.maxArgs)
        {
            error = "wrong number of arguments for " + command;
            return false;
        }
        return true;
    }

    error = "unknown command " + command;
    return false;
}

} // namespace orva
