#pragma once

#include "ChangeMessage.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace orva
{

class Parameter;
class EditObserver;

/** A node of a parameter tree: an inner node (a path segment) or, through
    Parameter, a leaf holding one value.

    Children form a circular list through the parent: the last child's next is
    the parent itself, and a node without children has firstChild == this.
    Trees are built once and keep their shape; each node owns its children.
*/
class TreeNode
{
public:
    static constexpr int maxPathLength = 64;
    static constexpr int firstParamKind = 192;
    /** Longest line a reader takes; longer ones are cut. Lines with escaped
        texts or exact numbers can pass 511 characters, so there is room. */
    static constexpr int lineCapacity = 2047;

    /** A ready-made change message for messageCode: type, node kind, id. */
    static constexpr int32_t makeMessageCode (ChangeType type, int kind, int id) noexcept
    {
        return (int32_t) ((uint32_t) (uint8_t) type | ((uint32_t) (uint8_t) kind << 8)
                          | ((uint32_t) (uint16_t) id << 16));
    }
    static constexpr int32_t skipMessageCode = -1;

    TreeNode (const char* name, int kind, int id) noexcept;
    TreeNode (int number, const char* numberFormat, int kind, int id) noexcept;
    virtual ~TreeNode();

    TreeNode (const TreeNode&) = delete;
    TreeNode& operator= (const TreeNode&) = delete;

    //==============================================================================
    /** A child with this id changed its value. */
    virtual void childChanged (int childId);
    /** Something below this node changed. */
    virtual void changed();
    /** The sink of the tree this node roots; only roots have one. */
    virtual ChangeSink* changeSink() const noexcept { return nullptr; }
    /** Who hears the local edits of the tree this node roots; only roots have one. */
    virtual EditObserver* editObserver() const noexcept { return nullptr; }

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
    TreeNode* find (const char* text, int length) const noexcept;
    TreeNode* find (const char* text) const noexcept;
    /** Resolves an absolute address such as "/ch/01/mix/fader" from this root. */
    TreeNode* findAddress (const char* address) const noexcept;

    //==============================================================================
    /** Writes this node's parameters and subtree in the text line format into
        buffer[position..limit). Returns the new position, or limit when the
        buffer counts as full. The output is terminated when room allows. */
    int writeText (char* buffer, int position, int skip, int limit) const noexcept;

    /** The whole text of writeText, in a buffer that grows until it fits. */
    std::string toText (int skip) const;

    /** Reads values into this node's parameters in tree order; true when every
        value was accepted. Stops at the first refused value. Values the
        mixer reported are set as the mixer's, so nothing sends them back. */
    bool readValues (const char* text, int length, int& position, bool fromMixer = false) noexcept;

    /** Applies one text line; relative addresses resolve from current, which a
        line without values replaces. */
    static bool applyLine (const char* line, int length, TreeNode* start, TreeNode*& current,
                           bool fromMixer = false) noexcept;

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
    /** The path names another node as well (a sibling of this node or of a
        node above it has the same name): a message to or from that address
        could be meant for either, so none is sent or taken. Set by buildPaths. */
    bool hasSharedAddress() const noexcept { return sharedAddress; }
    const TreeNode* root() const noexcept;
    TreeNode* root() noexcept;

    /** Iteration over the children in order. */
    TreeNode* childAfter (const TreeNode* child) const noexcept
    {
        return child->next == this ? nullptr : child->next;
    }
    TreeNode* firstChildOrNull() const noexcept { return firstChild == this ? nullptr : firstChild; }
    int childCount() const noexcept;

    /** Announces a change of a parameter below: a local change, or a value
        that came from the mixer. */
    void announceChange (Parameter& changedParam, bool fromMixer) const noexcept;

    //==============================================================================
    TreeNode* next;
    TreeNode* firstChild;
    TreeNode* parent = nullptr;
    int kind;
    int id;
    int32_t messageCode = 0;
    Parameter* messageParam = nullptr;
    const char* name;
    char path[maxPathLength] {};
    int pathLength = 0;

private:
    void appendNode (TreeNode* child) noexcept;
    int writeOwnText (char* buffer, int position, int skip, int limit) const noexcept;

    bool namedLikeASibling() const noexcept;

    char numberName[8] {};
    bool sharedAddress = false;
};

} // namespace orva
