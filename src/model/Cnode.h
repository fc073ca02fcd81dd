#pragma once

#include "ChangeMessage.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace orva
{

class Cparam;

/** A node of a parameter tree: an inner node (a path segment) or, through
    Cparam, a leaf holding one value.

    Children form a circular list through the parent: the last child's next is
    the parent itself, and a node without children has firstChild == this.
    Trees are built once and keep their shape; each node owns its children.
*/
class Cnode
{
public:
    static constexpr int maxPathLength = 64;
    static constexpr int firstParamKind = 192;
    /** Longest line a reader takes; longer ones are cut. Lines with escaped
        texts or exact numbers can pass 511 characters, so there is room. */
    static constexpr int lineCapacity = 2047;

    /** A ready-made change message for messageCode: letter, node kind, id. */
    static constexpr int32_t makeMessageCode (char letter, int kind, int id) noexcept
    {
        return (int32_t) ((uint32_t) (uint8_t) letter | ((uint32_t) (uint8_t) kind << 8)
                          | ((uint32_t) (uint16_t) id << 16));
    }
    static constexpr int32_t skipMessageCode = -1;

    Cnode (const char* name, int kind, int id) noexcept;
    Cnode (int number, const char* numberFormat, int kind, int id) noexcept;
    virtual ~Cnode();

    Cnode (const Cnode&) = delete;
    Cnode& operator= (const Cnode&) = delete;

    //==============================================================================
    /** A child with this id changed its value. */
    virtual void childChanged (int childId);
    /** Something below this node changed. */
    virtual void changed();
    /** The sink of the tree this node roots; only roots have one. */
    virtual ChangeSink* changeSink() const noexcept { return nullptr; }

    //==============================================================================
    /** Links child after the current last child and takes ownership of it. */
    template <typename NodeType>
    NodeType* appendChild (NodeType* child) noexcept
    {
        appendNode (child);
        return child;
    }

    /** Builds the full paths of every node below; call once on a finished root. */
    void buildPaths();

    /** Resolves a relative path ('.' climbs one level, see the file format). */
    Cnode* find (const char* text, int length) const noexcept;
    Cnode* find (const char* text) const noexcept;
    /** Resolves an absolute address such as "/ch/01/mix/fader" from this root. */
    Cnode* findAddress (const char* address) const noexcept;

    //==============================================================================
    /** Writes this node's parameters and subtree in the text line format into
        buffer[position..limit). Returns the new position, or limit when the
        buffer counts as full. The output is terminated when room allows. */
    int writeText (char* buffer, int position, int skip, int limit) const noexcept;

    /** The whole text of writeText, in a buffer that grows until it fits. */
    std::string toText (int skip) const;

    /** Reads values into this node's parameters in tree order; true when every
        value was accepted. Stops at the first refused value. */
    bool readValues (const char* text, int length, int& position) noexcept;

    /** Applies one text line; relative addresses resolve from current, which a
        line without values replaces. */
    static bool applyLine (const char* line, int length, Cnode* start, Cnode*& current) noexcept;

    /** Applies a block of lines from this node under the tree's text lock;
        true only if every line succeeded. */
    bool applyText (const char* text, int length) noexcept;
    bool applyText (const std::string& text) noexcept { return applyText (text.data(), (int) text.size()); }

    static std::mutex& textLock() noexcept;

    //==============================================================================
    bool isParameter() const noexcept { return currentKind() >= firstParamKind; }
    /** The kind, read so that it may change meanwhile: effect parameters
        are redefined in place while other threads look at them. */
    int currentKind() const noexcept
    {
        return std::atomic_ref<int> (const_cast<int&> (kind)).load (std::memory_order_relaxed);
    }
    bool hasChildren() const noexcept { return firstChild != this; }
    const Cnode* root() const noexcept;
    Cnode* root() noexcept;

    /** Iteration over the children in order. */
    Cnode* childAfter (const Cnode* child) const noexcept
    {
        return child->next == this ? nullptr : child->next;
    }
    Cnode* firstChildOrNull() const noexcept { return firstChild == this ? nullptr : firstChild; }
    int childCount() const noexcept;

    /** Announces a change of a parameter below with the given letter ('N' for
        local setters, 'I' for values that came from the mixer). */
    void announceChange (Cparam& changedParam, bool fromMixer) const noexcept;

    //==============================================================================
    Cnode* next;
    Cnode* firstChild;
    Cnode* parent = nullptr;
    int kind;
    int id;
    int32_t messageCode = 0;
    Cparam* messageParam = nullptr;
    const char* name;
    char path[maxPathLength] {};
    int pathLength = 0;

private:
    void appendNode (Cnode* child) noexcept;
    int writeOwnText (char* buffer, int position, int skip, int limit) const noexcept;

    char numberName[8] {};
};

} // namespace orva
