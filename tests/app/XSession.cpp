/*
 * Gives a test an X display of its own and acts on it as a person at the screen would. The
 * constructor claims a display number, starts Xvfb on it and connects; the window, screen and
 * input methods then share that one connection, and the destructor takes it all down in reverse.
 * Programs under test are separate clients of the same server, so they are seen through the window
 * tree and the screen's pixels and reached through XTest events. Input goes out asynchronously,
 * which is why input methods flush to the server, mostly with a short pause, and why results are
 * polled for with waitUntil.
 */
#include "XSession.h"

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orva::test
{

namespace
{
    using namespace std::chrono_literals;

    void pause (std::chrono::milliseconds ms) { std::this_thread::sleep_for (ms); }

    // Windows come and go while the tests look at them; a stale id is no failure.
    int ignoreErrors (Display*, XErrorEvent*) { return 0; }
}

// Leaves display null when none of the 700 numbers gave a running server with a working
// connection.
XSession::XSession (int width, int height)
    : screenWidth (width), screenHeight (height)
{
    const std::string screen = std::to_string (width) + "x" + std::to_string (height) + "x24";

    // Each test may run in a network namespace of its own, where Xvfb's own
    // choice of a free display (-displayfd alone) sees only that namespace's
    // servers: two tests then both took display 0 and, sharing its keymap
    // file in /tmp, one server now and then failed to start. A number is
    // taken here under a lock in /tmp that every namespace sees, and that
    // ends with this process however it ends.
    const int first = 300 + (int) (getpid() % 500);
    // The numbers tried are 300 to 999, each once, from a start that depends on the process id so
    // that parallel tests rarely compete. With pid 1234 the first is 534; k = 465 gives 999 and k
    // = 466 wraps round to 300.
    for (int k = 0; k < 700 && display == nullptr; ++k)
    {
        const int n = 300 + (first - 300 + k) % 700;
        if (access (("/tmp/.X11-unix/X" + std::to_string (n)).c_str(), F_OK) == 0
            || access (("/tmp/.X" + std::to_string (n) + "-lock").c_str(), F_OK) == 0)
            continue; // another X server's, not a test's
        const std::string lockPath = "/tmp/.orva-test-display-" + std::to_string (n) + ".lock";
        // O_CLOEXEC keeps the descriptor out of Xvfb: an flock lasts while any process has the
        // open file, so a server that inherited it would prolong the lock. The file itself stays
        // in /tmp; only the lock on it counts.
        const int lock = open (lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock < 0)
            continue;
        // LOCK_NB makes a number held by another test fail at once, so the loop moves on rather
        // than waiting for that test to end.
        if (flock (lock, LOCK_EX | LOCK_NB) != 0)
        {
            close (lock);
            continue;
        }
        // Connecting waits until the server has reported this very number, since before that it
        // may not accept clients yet.
        if (startServer (n, screen) == n)
            display = XOpenDisplay ((":" + std::to_string (n)).c_str());
        // Reached when the server did not start and also when the connection failed. The child is
        // stopped before the next round overwrites serverPid, and the number is given up only
        // after its server is gone.
        if (display == nullptr)
        {
            stopServer();
            close (lock);
            continue;
        }
        displayLock = lock;
        name = ":" + std::to_string (n);
        // Xlib's default handler ends the process on any protocol error. The handler set here
        // holds for the whole process, not just for this display.
        XSetErrorHandler (ignoreErrors);
    }
}

// Returns the display number the server reports, or -1. After a failure serverPid may still name a
// child, so the caller has to call stopServer.
int XSession::startServer (int n, const std::string& screen)
{
    int fds[2];
    if (pipe (fds) != 0)
        return -1;

    // If fork fails, serverPid is -1 and the code below still works: with no writer left, the read
    // ends at once and the result is -1.
    serverPid = fork();
    if (serverPid == 0)
    {
        // The server goes with the test, however the test ends (a sanitizer
        // aborts it), and keeps none of its output: ctest waits for every
        // holder of a test's output to let go before it reports the test.
        prctl (PR_SET_PDEATHSIG, SIGKILL);
        close (fds[0]);
        const int null = open ("/dev/null", O_WRONLY);
        dup2 (null, 1);
        dup2 (null, 2);
        const std::string fd = std::to_string (fds[1]);
        const std::string number = ":" + std::to_string (n);
        execlp ("Xvfb", "Xvfb", number.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                "-nolisten", "tcp", "-noreset", (char*) nullptr);
        // Reached only if Xvfb could not be executed. _exit skips the exit handlers and stdio
        // buffers copied from the test, and the pipe closes, which tells the parent.
        _exit (127);
    }
    // The parent has to drop its own copy of the write end, or the read below would never see the
    // end of the pipe when the server dies.
    close (fds[1]);

    // Xvfb writes the display number once it is ready; a server that cannot
    // start closes the pipe without a word.
    char buffer[32] = {};
    size_t used = 0;
    // The number may arrive in pieces, so reading goes on to the newline. One byte is always left
    // zero to terminate the text for atoi.
    while (used < sizeof (buffer) - 1)
    {
        const auto got = read (fds[0], buffer + used, sizeof (buffer) - 1 - used);
        if (got <= 0)
            break;
        used += (size_t) got;
        if (std::memchr (buffer, '\n', used) != nullptr)
            break;
    }
    close (fds[0]);

    return used > 0 ? std::atoi (buffer) : -1;
}

void XSession::stopServer()
{
    // The check matters beyond tidiness: kill with pid -1 would signal every process the user may
    // signal.
    if (serverPid > 0)
    {
        kill (serverPid, SIGTERM);
        // Waiting leaves no zombie behind and means the server has really ended when this returns.
        waitpid (serverPid, nullptr, 0);
    }
    serverPid = -1;
}

XSession::~XSession()
{
    // The connection closes while the server still runs, because XCloseDisplay talks to it and
    // Xlib ends the process when a connection breaks. The lock goes last, so no other test takes
    // the number while this server is still up.
    if (display != nullptr)
        XCloseDisplay (display);
    stopServer();
    if (displayLock >= 0)
        close (displayLock);
}

//==============================================================================
std::vector<XWindowId> XSession::windows (const std::function<bool (const std::string&)>& accept)
{
    std::vector<XWindowId> found;
    if (display == nullptr)
        return found;

    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // Lists only the direct children of the root window, from the bottom of the stack to the top.
    if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) == 0)
        return found;

    // accept sees only viewable windows, as the map state is tested first.
    for (unsigned i = 0; i < count; ++i)
        if (isViewable (children[i]) && accept (title (children[i])))
            found.push_back (children[i]);

    if (children != nullptr)
        XFree (children);
    return found;
}

std::vector<std::string> XSession::titles()
{
    std::vector<std::string> list;
    // The filter serves as a visitor here: it notes each title and rejects every window, so the
    // returned list is empty and ignored.
    windows ([&] (const std::string& t) {
        if (! t.empty())
            list.push_back (t);
        return false;
    });
    return list;
}

std::optional<XWindowId> XSession::findWindow (const std::string& wanted)
{
    auto list = windows ([&] (const std::string& t) { return t == wanted; });
    if (list.empty())
        return std::nullopt;
    // Of several windows with this title, the lowest in the stacking order is taken.
    return list.front();
}

std::optional<XWindowId> XSession::findWindowStartingWith (const std::string& prefix)
{
    // rfind from position 0 can match only at the start of the title.
    auto list = windows ([&] (const std::string& t) { return t.rfind (prefix, 0) == 0; });
    if (list.empty())
        return std::nullopt;
    return list.front();
}

std::optional<XWindowId> XSession::waitForWindow (const std::string& wanted, std::chrono::milliseconds timeout)
{
    std::optional<XWindowId> found;
    // Each poll overwrites found, so after a timeout it holds the result of the last look, which
    // is nothing.
    waitUntil ([&] { return (found = findWindow (wanted)).has_value(); }, timeout);
    return found;
}

std::string XSession::title (XWindowId w)
{
    std::string result;
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;

    const Atom netName = XInternAtom (display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom (display, "UTF8_STRING", False);
    // The length counts 32-bit units, so up to 4096 bytes of the title are read.
    if (XGetWindowProperty (display, w, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) == Success
        && data != nullptr)
    {
        result.assign (reinterpret_cast<char*> (data), items);
        XFree (data);
        if (! result.empty())
            return result;
    }

    XTextProperty property {};
    if (XGetWMName (display, w, &property) != 0 && property.value != nullptr)
    {
        char** list = nullptr;
        int count = 0;
        // A positive result is the number of characters that could not be converted; such a title
        // is still used, and only negative results are errors.
        if (Xutf8TextPropertyToTextList (display, &property, &list, &count) >= Success && count > 0 && list != nullptr)
            result = list[0];
        if (list != nullptr)
            XFreeStringList (list);
        XFree (property.value);
    }
    return result;
}

XSession::Rect XSession::geometry (XWindowId w)
{
    XWindowAttributes a {};
    XGetWindowAttributes (display, w, &a);
    int x = 0, y = 0;
    Window child;
    // The attributes give a position relative to the parent window, so the window's own corner is
    // translated to screen coordinates instead.
    XTranslateCoordinates (display, w, DefaultRootWindow (display), 0, 0, &x, &y, &child);
    return { x, y, a.width, a.height };
}

bool XSession::isViewable (XWindowId w)
{
    XWindowAttributes a {};
    return XGetWindowAttributes (display, w, &a) != 0 && a.map_state == IsViewable;
}

unsigned XSession::pixel (int x, int y)
{
    // Reading the root window includes the visible parts of the windows on it, so this is the
    // colour on the screen, whichever window drew it. A failed read gives 0, the same as black.
    XImage* image = XGetImage (display, DefaultRootWindow (display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    const unsigned value = (unsigned) XGetPixel (image, 0, 0) & 0xffffffu;
    XDestroyImage (image);
    return value;
}

std::vector<unsigned> XSession::capture (const Rect& r)
{
    // The server refuses a rectangle that is not wholly on the screen, and the result is then
    // empty. Otherwise pixel (x, y) of the rectangle is at y * width + x.
    XImage* image = XGetImage (display, DefaultRootWindow (display), r.x, r.y, (unsigned) r.width,
                               (unsigned) r.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};

    std::vector<unsigned> pixels;
    pixels.reserve ((size_t) (r.width * r.height));
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            pixels.push_back ((unsigned) XGetPixel (image, x, y) & 0xffffffu);
    XDestroyImage (image);
    return pixels;
}

int XSession::countDifferent (const Rect& r, unsigned colour)
{
    const auto pixels = capture (r);
    if (pixels.empty())
        return -1;
    return (int) std::count_if (pixels.begin(), pixels.end(), [colour] (unsigned p) { return p != colour; });
}

int XSession::countEqual (const Rect& r, unsigned colour)
{
    const int different = countDifferent (r, colour);
    // Passes the failure value -1 on, so that it is not counted as a difference. For a 10 by 4
    // area with 3 differing pixels the result is 37.
    return different < 0 ? -1 : r.width * r.height - different;
}

bool XSession::savePng (const std::string& path)
{
    const auto pixels = capture ({ 0, 0, screenWidth, screenHeight });
    if (pixels.empty())
        return false;

    FILE* file = std::fopen (path.c_str(), "wb");
    if (file == nullptr)
        return false;

    auto* png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = png != nullptr ? png_create_info_struct (png) : nullptr;
    std::vector<png_byte> row ((size_t) screenWidth * 3);
    // Volatile, because a plain local changed after setjmp has no dependable value once libpng has
    // jumped back.
    volatile bool written = false;

    // libpng reports its errors by a jump back to here.
    if (info != nullptr && setjmp (png_jmpbuf (png)) == 0)
    {
        png_init_io (png, file);
        png_set_IHDR (png, info, (png_uint_32) screenWidth, (png_uint_32) screenHeight, 8, PNG_COLOR_TYPE_RGB,
                      PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info (png, info);
        for (int y = 0; y < screenHeight; ++y)
        {
            for (int x = 0; x < screenWidth; ++x)
            {
                const unsigned p = pixels[(size_t) (y * screenWidth + x)];
                // The casts keep the low eight bits: 0x336699 becomes the bytes 0x33, 0x66, 0x99.
                row[(size_t) x * 3] = (png_byte) (p >> 16);
                row[(size_t) x * 3 + 1] = (png_byte) (p >> 8);
                row[(size_t) x * 3 + 2] = (png_byte) p;
            }
            png_write_row (png, row.data());
        }
        png_write_end (png, nullptr);
        written = true;
    }

    png_destroy_write_struct (&png, &info);
    // fclose comes first so that the file is closed even after a libpng error, and so that a
    // failed last flush counts as failure too.
    return std::fclose (file) == 0 && written;
}

//==============================================================================
void XSession::sync()
{
    // XSync returns once the server has handled the requests; the pause gives the program under
    // test, another client, time to react.
    XSync (display, False);
    pause (30ms);
}

void XSession::moveTo (int x, int y)
{
    XTestFakeMotionEvent (display, -1, x, y, CurrentTime);
    sync();
}

void XSession::press (int x, int y, int button)
{
    // XTest button events carry no position and happen where the pointer is, so it has to be moved
    // first.
    moveTo (x, y);
    XTestFakeButtonEvent (display, (unsigned) button, True, CurrentTime);
    sync();
}

void XSession::release (int button)
{
    XTestFakeButtonEvent (display, (unsigned) button, False, CurrentTime);
    sync();
}

void XSession::click (int x, int y, int button)
{
    press (x, y, button);
    release (button);
}

void XSession::doubleClick (int x, int y)
{
    moveTo (x, y);
    for (int i = 0; i < 2; ++i)
    {
        // Sent without the pause of sync between press and release, which keeps the two clicks
        // close enough together to count as a double click.
        XTestFakeButtonEvent (display, 1, True, CurrentTime);
        XSync (display, False);
        XTestFakeButtonEvent (display, 1, False, CurrentTime);
        XSync (display, False);
        pause (60ms);
    }
    sync();
}

void XSession::drag (int fromX, int fromY, int toX, int toY)
{
    press (fromX, fromY);
    constexpr int steps = 10;
    // Moves in ten steps so that the program sees a movement, not a jump. A drag by -180, -120
    // goes 18 left and 12 up each time, and the last step lands exactly on the target whatever the
    // integer division dropped before.
    for (int i = 1; i <= steps; ++i)
        moveTo (fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    release();
}

void XSession::keyCode (unsigned code, bool down)
{
    XTestFakeKeyEvent (display, code, down ? True : False, CurrentTime);
    XSync (display, False);
}

void XSession::key (const std::string& keysym, const std::vector<std::string>& modifiers)
{
    std::vector<unsigned> held;
    for (const auto& m : modifiers)
        held.push_back (XKeysymToKeycode (display, XStringToKeysym (m.c_str())));

    const unsigned code = XKeysymToKeycode (display, XStringToKeysym (keysym.c_str()));
    for (auto c : held)
        keyCode (c, true);
    keyCode (code, true);
    keyCode (code, false);
    // Modifiers are let go in the reverse order of pressing, as a hand would. No Shift is added
    // here for a keysym that needs it; the caller names it as a modifier.
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        keyCode (*it, false);
    sync();
}

void XSession::typeText (const std::string& text)
{
    // UTF-8 to code points; Latin-1 keysyms equal their code points, the
    // rest of Unicode has keysyms 0x01000000 + code point.
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = (unsigned char) text[i];
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // The mask strips the length bits of the lead byte. For C3 A9 it is 0x1f, leaving 3, and
        // the next byte adds six bits to make 0xE9, sent as it is; E2 82 AC gives 0x20AC, sent as
        // 0x010020AC.
        unsigned codePoint = length == 1 ? lead : lead & (0xffu >> (length + 1));
        for (int k = 1; k < length && i + (size_t) k < text.size(); ++k)
            codePoint = (codePoint << 6) | ((unsigned char) text[i + (size_t) k] & 0x3fu);
        i += (size_t) length;

        typeKeySym (codePoint < 0x100 ? (unsigned long) codePoint : 0x01000000ul | codePoint);
    }
}

void XSession::holdKey (const std::string& keysym, bool down)
{
    // The key stays down until a second call with down false.
    keyCode (XKeysymToKeycode (display, XStringToKeysym (keysym.c_str())), down);
}

void XSession::typeKeySym (unsigned long sym)
{
    unsigned code = XKeysymToKeycode (display, sym);

    if (code == 0)
    {
        // A character the keyboard map lacks (an accented letter on the
        // server's US map): put it on a key that carries nothing, as a user's
        // compose key or input method would deliver it.
        int lowest = 0, highest = 0, perCode = 0;
        XDisplayKeycodes (display, &lowest, &highest);
        auto* map = XGetKeyboardMapping (display, (KeyCode) lowest, highest - lowest + 1, &perCode);
        // Searches from the highest keycode down for a key with no symbol at any level.
        for (int c = highest; c >= lowest && code == 0; --c)
        {
            bool empty = true;
            for (int k = 0; k < perCode; ++k)
                empty = empty && map[(c - lowest) * perCode + k] == NoSymbol;
            if (empty)
                code = (unsigned) c;
        }
        XFree (map);
        // With no free key left, the character is skipped.
        if (code == 0)
            return;

        // The symbol goes on both the plain and the shifted level, so the check below finds it
        // without Shift. The mapping stays in place afterwards.
        KeySym both[2] = { sym, sym };
        XChangeKeyboardMapping (display, (int) code, 2, both, 1);
        XSync (display, False);
        // The client learns of the new map from a MappingNotify first.
        std::this_thread::sleep_for (std::chrono::milliseconds (100));
    }

    int perCode = 0;
    auto* syms = XGetKeyboardMapping (display, (KeyCode) code, 1, &perCode);
    // Shift is needed only if the symbol is on the second level and not the first: on a key with a
    // and A, typing A needs it and a does not.
    const bool shifted = perCode > 1 && syms[0] != sym && syms[1] == sym;
    XFree (syms);

    const unsigned shift = XKeysymToKeycode (display, XStringToKeysym ("Shift_L"));
    if (shifted)
        keyCode (shift, true);
    keyCode (code, true);
    keyCode (code, false);
    if (shifted)
        keyCode (shift, false);
}

void XSession::focus (XWindowId w)
{
    XRaiseWindow (display, w);
    XSetInputFocus (display, w, RevertToParent, CurrentTime);
    sync();
}

void XSession::requestClose (XWindowId w)
{
    XEvent e {};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom (display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    // This asks the window's client to close it, as a window manager's close button does. The
    // client decides, so the window may still be there on return.
    e.xclient.data.l[0] = (long) XInternAtom (display, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent (display, w, False, NoEventMask, &e);
    sync();
}

bool XSession::waitUntil (const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                          std::chrono::milliseconds step)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end)
    {
        if (condition())
            return true;
        pause (step);
    }
    // One more look after the deadline catches a condition that came true during the last pause,
    // and gives a zero timeout its single check.
    return condition();
}

} // namespace orva::test
