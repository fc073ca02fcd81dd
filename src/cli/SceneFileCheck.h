#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orva
{

class TreeNode;
class Parameter;
class MixerRoot;

/** A scene file read on a tree of its own before anything reaches the
    mixer: which lines do not read, which values the mixer could not take as
    written (a name longer than it keeps, a number outside its range), and
    which nodes the file sets, in the order it first sets them. */
class SceneFileCheck
{
public:
    /** One line and what is said about it. */
    struct Remark
    {
        int line = 0;
        std::string text;
    };

    explicit SceneFileCheck (const std::string& fileText);
    ~SceneFileCheck();

    /** The lines as the file reader splits them: any run of control
        characters ends a line. */
    const std::vector<std::string>& lines() const noexcept { return split; }
    /** The lines that do not read, each remark the line itself. */
    const std::vector<Remark>& unreadable() const noexcept { return bad; }
    /** One remark per value cut or clamped. */
    const std::vector<Remark>& adjusted() const noexcept { return changed; }
    /** The paths of the nodes whose values the file sets. */
    const std::vector<std::string>& touched() const noexcept { return nodes; }

    /** What reading token did to p beyond what it says (p already holds the
        value read): a text cut to what p keeps, or a number outside p's
        range; empty when the value is taken as written. */
    static std::string adjustment (const Parameter& p, const std::string& token);

private:
    void check (size_t index);
    void checkValues (size_t index, TreeNode& node, size_t position);

    std::unique_ptr<MixerRoot> scratch;
    TreeNode* current = nullptr;
    std::vector<std::string> split, nodes;
    std::vector<Remark> bad, changed;
};

} // namespace orva
