/*
 * Builds the lists of mixer paths, one for preferences and one for mixing values, and answers
 * questions about them. Each list is assembled from numbered patterns on first use and then stays
 * unchanged, so positions in it hold for the whole run. The network subset, the test for a mixing
 * parameter and the selection by recall scope are derived from these two lists, so a change to a
 * list carries over to them.
 */
#include "SyncLists.h"

#include <cstdio>
#include <cstdlib>

namespace orva
{

namespace
{
    std::string numbered (const char* format, int n)
    {
        // Text beyond 63 characters is cut off. The width in the format matters because paths are
        // compared as text: %02d makes "/ch/01", %d makes "/bus/1".
        char text[64];
        std::snprintf (text, sizeof (text), format, n);
        return text;
    }

    std::vector<std::string> buildPreferences()
    {
        // The list comes to 12 + 64 + 6 = 82 paths. preferenceCountFor returns named counts
        // without asking the list, so a change here has to be checked against them.
        std::vector<std::string> list { "/-prefs/name", "/-prefs/lan", "/-prefs/lan/addr", "/-prefs/lan/mask",
                                        "/-prefs/lan/gateway", "/-prefs/ap", "/-prefs/is", "/-prefs/is/addr",
                                        "/-prefs/is/mask", "/-prefs/is/gateway", "/-prefs/rta", "/-prefs" };
        for (int i = 1; i <= 64; ++i)
            list.push_back (numbered ("/-snap/%02d", i));

        for (const char* path : { "/-snap", "/-stat/solosw", "/-stat/rta", "/-stat/tape", "/-stat/usb", "/-stat" })
            list.push_back (path);

        return list;
    }

    void appendUnder (std::vector<std::string>& list, const std::string& prefix,
                      std::initializer_list<const char*> children)
    {
        // A child that begins with its terminator adds the prefix alone, with no slash behind it.
        for (const char* child : children)
            list.push_back (*child == 0 ? prefix : prefix + "/" + child);
    }

    void appendSends (std::vector<std::string>& list, const std::string& prefix)
    {
        for (int i = 1; i <= 10; ++i)
            list.push_back (prefix + numbered ("/mix/%02d", i));
    }

    void appendBands (std::vector<std::string>& list, const std::string& prefix, int count)
    {
        for (int i = 1; i <= count; ++i)
            list.push_back (prefix + numbered ("/eq/%d", i));
    }

    // The order here is the order in which the background walk reads the mixer. Each of the 16
    // channels gives 8 + 4 + 1 + 10 + 2 = 25 paths, and the whole list has 693.
    std::vector<std::string> buildMixing()
    {
        std::vector<std::string> list;
        appendUnder (list, "/config", { "chlink", "buslink", "linkcfg", "solo", "amixenable", "amixlock", "mute" });

        for (int i = 1; i <= 4; ++i)
            list.push_back (numbered ("/dca/%d/config", i));
        for (int i = 1; i <= 4; ++i)
            list.push_back (numbered ("/dca/%d", i));

        for (int c = 1; c <= 16; ++c)
        {
            const auto ch = numbered ("/ch/%02d", c);
            appendUnder (list, ch, { "config", "preamp", "gate", "gate/filter", "dyn", "dyn/filter", "insert", "eq" });
            appendBands (list, ch, 4);
            list.push_back (ch + "/mix");
            appendSends (list, ch);
            appendUnder (list, ch, { "grp", "automix" });
        }

        for (const char* rtn : { "/rtn/aux", "/rtn/1", "/rtn/2", "/rtn/3", "/rtn/4" })
        {
            appendUnder (list, rtn, { "config", "preamp", "eq" });
            appendBands (list, rtn, 4);
            list.push_back (std::string (rtn) + "/mix");
            appendSends (list, rtn);
            list.push_back (std::string (rtn) + "/grp");
        }

        for (int b = 1; b <= 6; ++b)
        {
            const auto bus = numbered ("/bus/%d", b);
            appendUnder (list, bus, { "config", "dyn", "dyn/filter", "insert", "eq" });
            appendBands (list, bus, 6);
            appendUnder (list, bus, { "geq", "mix", "grp" });
        }

        for (int s = 1; s <= 4; ++s)
            appendUnder (list, numbered ("/fxsend/%d", s), { "config", "mix", "grp" });

        appendUnder (list, "/lr", { "config", "dyn", "dyn/filter", "insert", "eq" });
        appendBands (list, "/lr", 6);
        appendUnder (list, "/lr", { "geq", "mix" });

        for (int i = 1; i <= 2; ++i)  list.push_back (numbered ("/routing/main/%02d", i));
        for (int i = 1; i <= 6; ++i)  list.push_back (numbered ("/routing/aux/%02d", i));
        for (int i = 1; i <= 16; ++i) list.push_back (numbered ("/routing/loom/%02d", i));
        for (int i = 1; i <= 18; ++i) list.push_back (numbered ("/routing/usb/%02d", i));
        for (int i = 1; i <= 24; ++i) list.push_back (numbered ("/headamp/%02d", i));

        for (int u = 1; u <= 4; ++u)
            appendUnder (list, numbered ("/fx/%d", u), { "", "par" });

        return list;
    }
}

const std::vector<std::string>& SyncLists::preferences()
{
    // Built by the first call, while C++ makes concurrent first calls wait; the returned reference
    // stays valid afterwards.
    static const auto list = buildPreferences();
    return list;
}

int SyncLists::preferenceCountFor (int modelClass) noexcept
{
    return hasRecorder (modelClass) ? preferenceCount : preferenceCountWithoutRecorder;
}

const std::vector<std::string>& SyncLists::network()
{
    static const auto list = [] {
        std::vector<std::string> paths;
        // Keeps the order of the preferences. No path can begin with two of the prefixes, so none
        // is added twice; the result has 9 paths.
        for (const auto& p : preferences())
            for (const char* prefix : { "/-prefs/lan", "/-prefs/ap", "/-prefs/is" })
                if (p.rfind (prefix, 0) == 0)
                    paths.push_back (p);
        return paths;
    }();
    return list;
}

const std::vector<std::string>& SyncLists::mixing()
{
    static const auto list = buildMixing();
    return list;
}

namespace
{
    /** The scope position that decides whether a recall reaches path; -1
        for paths every recall may reach. */
    int scopePositionOf (const std::string& path)
    {
        // atoi stops at the first character that is no digit: for "/ch/05/mix" it reads 5 from
        // offset 4, which makes position 4.
        const auto number = [&] (size_t at) { return std::atoi (path.c_str() + at); };
        if (path.rfind ("/ch/", 0) == 0)      return number (4) - 1;      // Ch 01..16: 0..15
        if (path.rfind ("/rtn/aux", 0) == 0)  return 16;
        if (path.rfind ("/rtn/", 0) == 0)     return 16 + number (5);     // FX 1..4 returns: 17..20
        if (path.rfind ("/bus/", 0) == 0)     return 20 + number (5);     // Bus 1..6: 21..26
        if (path.rfind ("/fxsend/", 0) == 0)  return 26 + number (8);     // FX 1..4 sends: 27..30
        if (path.rfind ("/lr", 0) == 0)       return 31;
        if (path.rfind ("/dca/", 0) == 0)     return 31 + number (5);     // DCA 1..4: 32..35
        if (path.rfind ("/fx/", 0) == 0)      return 35 + number (4);     // FX 1..4 Slot: 36..39
        // From here on a whole group shares one position, so a scope takes in all of its paths or
        // none.
        if (path.rfind ("/headamp/", 0) == 0) return 41;                  // Input
        if (path.rfind ("/routing/", 0) == 0) return 57;                  // In/Out
        if (path.rfind ("/config/", 0) == 0)  return 58;                  // Config
        // Each path now in the mixing list matches a test above. A new kind of path would count as
        // reached by every recall until it is given a position.
        return -1;
    }
}

// True for a listed node and for anything below it, such as "/dca/1/on" under "/dca/1". The slash
// test keeps "/dca/12" from passing as a part of "/dca/1". path must not be null.
bool SyncLists::isMixingParameter (const char* path)
{
    const std::string p (path);
    for (const auto& node : mixing())
        if (p == node || (p.size() > node.size() && p[node.size()] == '/' && p.compare (0, node.size(), node) == 0))
            return true;
    return false;
}

// A position beyond the end of scope counts as left out: "+" alone yields just the 25 paths of
// channel 1, in list order.
std::vector<std::string> SyncLists::recalledBy (const std::string& scope)
{
    const auto included = [&] (int position) { return position < (int) scope.size() && scope[(size_t) position] == '+'; };

    std::vector<std::string> paths;
    for (const auto& path : mixing())
        if (const int position = scopePositionOf (path); position < 0 || included (position))
            paths.push_back (path);
    return paths;
}

std::string SyncLists::usbEntry (int number)
{
    // Pads to at least three digits: 7 gives "/-stat/usb/007".
    return numbered ("/-stat/usb/%03d", number);
}

} // namespace orva
