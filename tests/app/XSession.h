#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;
typedef unsigned long XWindowId;

namespace orva::test
{

/** A private X server (Xvfb) and a client connection to it, with real input
    events through the XTest extension: what a user's mouse and keyboard do. */
class XSession
{
public:
    struct Rect
    {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit XSession (int width = 1600, int height = 1000);
    ~XSession();

    bool isOpen() const noexcept { return display != nullptr; }
    /** ":N" for the children's DISPLAY. */
    std::string displayName() const { return name; }

    /** The top-level windows whose title the predicate accepts. */
    std::vector<XWindowId> windows (const std::function<bool (const std::string&)>& accept);
    std::optional<XWindowId> findWindow (const std::string& title);
    std::optional<XWindowId> findWindowStartingWith (const std::string& prefix);
    std::optional<XWindowId> waitForWindow (const std::string& title, std::chrono::milliseconds timeout);
    std::vector<std::string> titles();

    std::string title (XWindowId w);
    /** Position on the screen and size. */
    Rect geometry (XWindowId w);
    bool isViewable (XWindowId w);

    /** The colour (0xRRGGBB) of a screen pixel. */
    unsigned pixel (int x, int y);
    /** The colours (0xRRGGBB) of a screen rectangle, row by row; empty when
        it could not be read. */
    std::vector<unsigned> capture (const Rect& r);
    /** Pixels in a screen rectangle that differ from colour. */
    int countDifferent (const Rect& r, unsigned colour);
    /** Pixels in a screen rectangle of exactly that colour. */
    int countEqual (const Rect& r, unsigned colour);
    bool savePng (const std::string& path);

    //==============================================================================
    void moveTo (int x, int y);
    void click (int x, int y, int button = 1);
    void doubleClick (int x, int y);
    void drag (int fromX, int fromY, int toX, int toY);
    /** One half of a click, for looking at the screen while a button is held. */
    void press (int x, int y, int button = 1);
    void release (int button = 1);
    /** keysym names as in X ("F9", "Return", "q"); modifiers "Control_L", "Shift_L". */
    void key (const std::string& keysym, const std::vector<std::string>& modifiers = {});
    /** Types UTF-8 text key by key, with Shift where the character needs it;
        characters missing from the keyboard map are put on a spare key. */
    void typeText (const std::string& text);
    /** Presses or releases one key, for clicks with a modifier held. */
    void holdKey (const std::string& keysym, bool down);
    void focus (XWindowId w);
    /** What a window manager's close button sends (WM_DELETE_WINDOW). */
    void requestClose (XWindowId w);

    /** Polls until the predicate holds or the time is up. */
    static bool waitUntil (const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                           std::chrono::milliseconds step = std::chrono::milliseconds (50));

private:
    /** Starts Xvfb on display number n; its number once it is ready, or -1. */
    int startServer (int n, const std::string& screen);
    void stopServer();
    void sync();
    void keyCode (unsigned code, bool down);
    void typeKeySym (unsigned long sym);

    int serverPid = -1;
    /** Held for as long as the server runs: the display number is ours. */
    int displayLock = -1;
    std::string name;
    Display* display = nullptr;
    int screenWidth, screenHeight;
};

} // namespace orva::test
