#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orva
{

class EditorState;
class MixerRoot;
class Parameter;

/** The patch matrix of one destination group: a row per destination, a
    column per source, the cell of each row's source lit in its tap's
    colour. A click on a cell sets the row's source; a pop-up click on a row
    with a tap choice asks for its tap instead. */
class RoutingMatrix : public juce::Component
{
public:
    static constexpr int cell = 21;

    RoutingMatrix (MixerRoot& mixer, EditorState& local, int mode);

    /** Takes the rows and columns of the model class and resizes. */
    void setModelClass (int modelClass);
    int getMode() const noexcept { return mode; }
    int rows() const noexcept { return rowCount; }
    int columns() const noexcept { return columnCount; }
    /** The height of the band of headings and column labels. */
    int headingHeight() const noexcept { return headingCells * cell; }
    /** The centre of a cell, in the matrix's own coordinates. */
    juce::Point<int> cellCentre (int row, int column) const noexcept;

    /** Opens the tap list of a row (the page shows it in a call-out). */
    std::function<void (Parameter& tap, juce::Rectangle<int> cellArea)> onTapChoice;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    int rowAt (int y) const noexcept;
    int columnAt (int x) const noexcept;
    void patch (int row, int column);
    void paintHeadings (juce::Graphics&);
    void paintCells (juce::Graphics&);

    MixerRoot& mixer;
    EditorState& local;
    const int mode;
    int modelClass = 0, rowCount = 0, columnCount = 0, headingCells = 2;
    int hoverRow = -1, hoverColumn = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutingMatrix)
};

} // namespace orva
