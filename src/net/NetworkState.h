#pragma once

namespace orva
{

class EditorState;
class Parameter;
class MixerRoot;

/** The editor-local parameters through which the connection's state is held
    and announced (local/setup/network and its neighbours), plus the mixer-tree
    preferences the connection reads. Every page follows the connection by the
    change records of these parameters, so the connection code sets them
    through the ordinary setters and never keeps a private copy. */
struct NetworkState
{
    enum Status { searching = 0, disconnected = 1, connected = 2, connectionError = 3 };
    enum Direction { mixerToEditor = 0, editorToMixer = 1, noTransfer = 2 };
    /** Requests the transfer and the background refresh keep in flight. */
    static constexpr int requestWindowSize = 16;

    Parameter* status = nullptr;
    Parameter* connect = nullptr;
    Parameter* sync = nullptr;
    Parameter* syncDir = nullptr;
    Parameter* xname = nullptr;
    Parameter* xmodel = nullptr;
    Parameter* version = nullptr;
    Parameter* ipaddr = nullptr;
    Parameter* nodedata = nullptr;   // optional
    Parameter* selidx = nullptr;     // the selected channel; optional (channel 0 without)

    MixerRoot* mixer = nullptr;

    /** The state of the editor's own trees. */
    static NetworkState of (MixerRoot& mixer, EditorState& local) noexcept;

    int get (const Parameter* p) const noexcept;
    static void set (Parameter* p, int index) noexcept;
    static void setText (Parameter* p, const char* text) noexcept;
    static const char* text (const Parameter* p) noexcept;

    int statusValue() const noexcept { return get (status); }
    int selectedChannel() const noexcept { return get (selidx); }
    /** 1 + the update-rate preference's flag for the stream: the second
        flag for the analyser's, the first for every other. */
    int meterRate (bool analyser) const noexcept;
    /** requestWindowSize, or 1 while the preference asks for one request at
        a time (/-localprefs/slowsync). */
    int requestWindow() const noexcept;
    /** The address of the last mixer connected (/-localprefs/ipaddr). */
    const char* lastMixerAddress() const noexcept;
    void setLastMixerAddress (const char* ip) noexcept;
};

} // namespace orva
