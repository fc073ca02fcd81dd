/*
 * Draws one destination group's routing as a grid and turns clicks into patches. The row and
 * column counts come from RoutingModes in setModelClass and drive the size, the hit tests and the
 * painting, so another model class has to go through that call. A mouse position becomes a row and
 * a column in rowAt and columnAt, where -1 means no cell, and patch writes the choice to the row's
 * source parameter. The routing itself is not kept here: paintCells reads the parameters afresh,
 * so a change made elsewhere shows after a repaint.
 */
#include "RoutingMatrix.h"
#include "controls/ControlRule.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/RoutingModes.h"

namespace orva
{

RoutingMatrix::RoutingMatrix (MixerRoot& m, EditorState& l, int newMode)
    : mixer (m), local (l), mode (newMode)
{
    ControlRule::allowRightClick (*this, "opens the tap list of a row that has one");
    setModelClass (0);
}

void RoutingMatrix::setModelClass (int newClass)
{
    modelClass = newClass;
    rowCount = RoutingModes::rowCount (mode, modelClass);
    columnCount = RoutingModes::columnCount (mode, modelClass);
    // The main outputs' long column labels stand upright.
    headingCells = mode == RoutingModes::mainOut ? 3 : 2;
    // The old hover cell may lie outside the new grid, so it is dropped until the mouse moves
    // again.
    hoverRow = hoverColumn = -1;
    // The extra pixel closes the grid: 10 columns take 10 * 21 + 1 = 211 pixels, with the last
    // line at x = 210.
    setSize (columnCount * cell + 1, (headingCells + rowCount) * cell + 1);
    repaint();
}

juce::Point<int> RoutingMatrix::cellCentre (int row, int column) const noexcept
{
    // The 1 steps over the grid line at the cell's left and top. Column 2 gives 2 * 21 + 10 + 1 =
    // 53, which columnAt maps back to column 2.
    return { column * cell + cell / 2 + 1, headingHeight() + row * cell + cell / 2 + 1 };
}

int RoutingMatrix::rowAt (int y) const noexcept
{
    if (y < headingHeight())
        return -1;
    // The closing line at the bottom divides to rowCount itself and so counts as no row.
    const int row = (y - headingHeight()) / cell;
    return row < rowCount ? row : -1;
}

int RoutingMatrix::columnAt (int x) const noexcept
{
    if (x < 0 || getWidth() <= 0)
        return -1;
    // Scaling by the width gives a grid line to the cell on its left: with 10 columns, x = 21
    // gives 210 / 211 = 0 and x = 22 gives 220 / 211 = 1. An x past the right edge stays in the
    // last column.
    return juce::jmin (columnCount - 1, x * columnCount / getWidth());
}

//==============================================================================
void RoutingMatrix::mouseMove (const juce::MouseEvent& e)
{
    const int row = rowAt (e.y);
    // Over the heading band the column is dropped as well, so no column is tinted without a row.
    const int column = row >= 0 ? columnAt (e.x) : -1;
    if (row != hoverRow || column != hoverColumn)
    {
        hoverRow = row;
        hoverColumn = column;
        repaint();
    }
}

void RoutingMatrix::mouseExit (const juce::MouseEvent&)
{
    hoverRow = hoverColumn = -1;
    repaint();
}

void RoutingMatrix::mouseDown (const juce::MouseEvent& e)
{
    const int row = rowAt (e.y);
    if (row < 0)
        return;

    auto* tap = RoutingModes::tap (mixer, local, mode, row);
    // A pop-up click on a row without a tap choice falls through and patches like a plain click.
    // On a row with one it never patches, even when onTapChoice is empty.
    if (RoutingModes::hasTapChoice (tap) && e.mods.isPopupMenu())
    {
        if (onTapChoice)
        {
            const int column = juce::jmax (0, columnAt (e.x));
            onTapChoice (*tap, { column * cell, headingHeight() + row * cell, cell + 1, cell + 1 });
        }
        return;
    }

    patch (row, columnAt (e.x));
}

void RoutingMatrix::patch (int row, int column)
{
    auto* source = RoutingModes::source (mixer, mode, row);
    if (source == nullptr)
        return;

    // A column the row's source cannot take is no choice at all: clamping
    // it would patch a source nobody clicked.
    const int index = RoutingModes::sourceOfColumn (*source, mode, modelClass, row, column);
    if (index < 0)
        return;

    source->setIndex (index);

    auto* tap = RoutingModes::tap (mixer, local, mode, row);
    // Index 0 leaves the row's tap alone and index n sets tap n - 1, so 3 sets tap 2.
    const int defaultTap = local.routing->routtapsel->getIndex();
    if (defaultTap > 0 && RoutingModes::hasTapChoice (tap))
        tap->setIndex (defaultTap - 1);

    repaint();
}

//==============================================================================
void RoutingMatrix::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
    paintHeadings (g);
    paintCells (g);
}

void RoutingMatrix::paintHeadings (juce::Graphics& g)
{
    g.setColour (juce::Colour (Palette::text));
    const auto headings = RoutingModes::headings (mode, modelClass);
    g.setFont (ControlLookAndFeel::arialBold (13.0f));
    for (size_t h = 0; h < headings.size(); ++h)
    {
        const int first = headings[h].firstColumn;
        // A heading reaches to the next one's first column, the last one to the end of the grid.
        // With first columns 0 and 8, the first text gets 8 * 21 - 4 = 164 pixels.
        const int last = h + 1 < headings.size() ? headings[h + 1].firstColumn : columnCount;
        g.drawText (headings[h].text, first * cell + 3, 2, (last - first) * cell - 4, cell - 2,
                    juce::Justification::centredLeft, true);
        g.setColour (juce::Colour (Palette::inactive));
        g.drawVerticalLine (first * cell, 0.0f, (float) cell);
        g.setColour (juce::Colour (Palette::text));
    }

    const int labelTop = (headingCells - (mode == RoutingModes::mainOut ? 3 : 1)) * cell;
    for (int c = 0; c < columnCount; ++c)
    {
        const auto label = RoutingModes::columnLabel (mode, modelClass, c);
        if (mode == RoutingModes::mainOut)
        {
            // Written upwards, reading from the bottom of the band.
            juce::Graphics::ScopedSaveState state (g);
            g.setFont (ControlLookAndFeel::arial (12.0f));
            // After the quarter turn the text's x runs up the band and its y runs right across the
            // column, starting from the column's bottom left corner. The saved state undoes the
            // turn before the next label.
            g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi)
                                .translated ((float) (c * cell), (float) headingHeight()));
            g.drawText (label, 3, 2, headingHeight() - 6, cell - 3, juce::Justification::centredLeft, false);
        }
        else
        {
            g.setFont (ControlLookAndFeel::arial (label.size() > 2 ? 10.0f : 11.0f));
            g.drawText (label, c * cell, labelTop, cell, cell, juce::Justification::centred, false);
        }
    }
}

void RoutingMatrix::paintCells (juce::Graphics& g)
{
    const int top = headingHeight();

    for (int r = 0; r < rowCount; ++r)
    {
        auto* source = RoutingModes::source (mixer, mode, r);
        auto* tap = RoutingModes::tap (mixer, local, mode, r);
        if (source == nullptr)
            continue;
        const int index = source->getIndex();
        // Two neighbouring taps share a colour: 4 and 5 both give 2. A row without a tap takes
        // colour 0.
        const int colour = juce::jlimit (0, 7, (tap != nullptr ? tap->getIndex() : 0) / 2);

        for (int c = 0; c < columnCount; ++c)
        {
            const juce::Rectangle<int> area (c * cell + 1, top + r * cell + 1, cell - 1, cell - 1);
            if (RoutingModes::lights (mode, modelClass, r, c, index))
            {
                g.setColour (juce::Colour (Palette::stripColours[colour]));
                g.fillRect (area.reduced (2));
                // A black tap's cell would vanish into the background.
                g.setColour (juce::Colour (Palette::text));
                g.drawRect (area.reduced (2), 1);
            }
            // The tint comes after the lit cell and covers it too. Rows without a source were
            // skipped above and get none.
            if (r == hoverRow || c == hoverColumn)
            {
                g.setColour (juce::Colour (Palette::routingHover));
                g.fillRect (area);
            }
        }
    }

    // The grid goes over the cells and includes rows without a source. Both loops run one past the
    // count to draw the closing line.
    g.setColour (juce::Colour (Palette::inactive));
    for (int r = 0; r <= rowCount; ++r)
        g.drawHorizontalLine (top + r * cell, 0.0f, (float) (columnCount * cell + 1));
    for (int c = 0; c <= columnCount; ++c)
        g.drawVerticalLine (c * cell, (float) top, (float) (top + rowCount * cell + 1));

    // The hovered cell itself stands out from its row and column.
    if (hoverRow >= 0 && hoverColumn >= 0)
    {
        g.setColour (juce::Colour (Palette::accent));
        g.drawRect (hoverColumn * cell, top + hoverRow * cell, cell + 1, cell + 1, 1);
    }
}

} // namespace orva
