/*
 * Checks the static lookups that tie the cells of a routing grid to the mixer model. The first
 * test resolves a mode and row to a source, turns a column into that source's index, then asks
 * which columns light up for it. The second pins tabs, counts, labels and tap choices, mostly per
 * model class.
 */
#include "model/EditorState.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "model/Parameter.h"
#include "model/RoutingModes.h"

#include <gtest/gtest.h>

using namespace orva;

// Where a column stands for another source index than its own, and where a
// row's source cannot take the column at all.
TEST (RoutingModesTest, ColumnsMapToTheSourcesOfTheirRow)
{
    auto mixer = buildMixerTree();
    using M = RoutingModes;
    // index is the expected source index, -1 where the source cannot take the column; lit lists
    // the expected columns in ascending order.
    struct Case { int mode, modelClass, row, column, index; std::vector<int> lit; };
    // On class 3, input columns 12 and 14 give 16 and 18, four further on, while class 0 maps 16
    // to itself.
    const Case cases[] = {
        { M::input, 3, 0, 12, 16, { 12 } },        // L on the smallest model
        { M::input, 3, 0, 14, 18, { 14 } },        // OFF
        { M::input, 0, 0, 16, 16, { 16 } },
        { M::usbReturns, 0, 16, 5, 2, { 4, 5 } },  // U0506 for the aux return: a pair
        { M::usbReturns, 0, 3, 5, 5, { 5 } },
        { M::usbSends, 0, 0, 37, 37, { 37 } },
        { M::usbSends, 0, 0, 40, -1, {} },         // a USB send cannot carry a USB return
        { M::auxOut, 0, 0, 40, 40, { 40 } },
        { M::mainOut, 0, 1, 3, 3, { 3 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (M::tabText (c.mode)) + " column " + std::to_string (c.column));
        auto* source = M::source (*mixer, c.mode, c.row);
        // Fatal, because the next check dereferences source; a null also ends the remaining cases.
        ASSERT_NE (source, nullptr);
        EXPECT_EQ (M::sourceOfColumn (*source, c.mode, c.modelClass, c.row, c.column), c.index);

        std::vector<int> lit;
        // Scanning the full width also catches a column lit by mistake. With index -1 nothing is
        // asked and lit stays empty.
        for (int col = 0; col < M::columnCount (c.mode, c.modelClass); ++col)
            if (c.index >= 0 && M::lights (c.mode, c.modelClass, c.row, col, c.index))
                lit.push_back (col);
        EXPECT_EQ (lit, c.lit);
    }
}

TEST (RoutingModesTest, TabsRowsAndLabelsFollowTheModel)
{
    using M = RoutingModes;
    EXPECT_EQ (M::modesOf (0).size(), 6u);
    EXPECT_EQ (M::modesOf (2), (std::vector<int> { M::input, M::auxOut, M::mainOut }));
    EXPECT_EQ (M::rowCount (M::auxOut, 1), 6);
    EXPECT_EQ (M::rowCount (M::auxOut, 2), 4);
    EXPECT_EQ (M::rowCount (M::auxOut, 3), 2);
    EXPECT_EQ (M::columnCount (M::auxOut, 2), 38);
    EXPECT_EQ (M::columnCount (M::mainOut, 3), 2);
    EXPECT_EQ (M::columnLabel (M::input, 2, 16), "L");
    // Numbered labels count from one, columns from zero.
    EXPECT_EQ (M::columnLabel (M::input, 0, 17), "18");
    EXPECT_EQ (M::columnLabel (M::input, 3, 14), "Off");
    EXPECT_EQ (M::rowLabel (M::usbReturns, 17), "FX1 L/R");
    EXPECT_EQ (M::rowLabel (M::mainOut, 1), "Phones");

    auto mixer = buildMixerTree();
    auto local = buildLocalTree();
    EXPECT_FALSE (M::hasTapChoice (M::tap (*mixer, *local, M::input, 0)));
    EXPECT_TRUE (M::hasTapChoice (M::tap (*mixer, *local, M::usbSends, 17)));
    // Row 1 is the one labelled Phones above.
    EXPECT_FALSE (M::hasTapChoice (M::tap (*mixer, *local, M::mainOut, 1)));
}
