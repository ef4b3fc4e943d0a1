/*
 * Checks that the parser copies each row in file order without validating it: a min of 500 above a
 * max of 100 is kept, and unknown keys are skipped.
 */
#include "game/data/battle/BoundaryParser.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Halberd::Boundary;
namespace BoundaryParser = Halberd::BoundaryParser;

TEST(BoundaryParserTest, BoundariesKeepTheirOrderAndTheirValuesUnchecked)
{
    // The vector starts with an entry so that the size tells replacing from appending: three rows
    // must give 3, not 4.
    std::vector<Boundary> boundaries{Boundary(9, 9, 9)};
    BoundaryParser::Parse(R"({"boundaries": [{"min": 500, "max": 100, "value": 2}, {"max": 40, "value": 1},
                                             {"min": -3, "max": 7, "value": 5, "note": "ignored"}], "other": 1})",
                          boundaries);
    ASSERT_EQ(boundaries.size(), 3u);
    EXPECT_EQ(boundaries[0].Min(), 500);
    EXPECT_EQ(boundaries[0].Max(), 100);
    EXPECT_EQ(boundaries[1].Min(), 0) << "a missing number reads as 0";
    EXPECT_EQ(boundaries[1].Value(), 1);
    EXPECT_EQ(boundaries[2].Min(), -3);
    EXPECT_EQ(boundaries[2].Value(), 5);
}

TEST(BoundaryParserTest, AnEmptyListGivesNoBoundary)
{
    std::vector<Boundary> boundaries;
    BoundaryParser::Parse(R"({"boundaries": []})", boundaries);
    EXPECT_TRUE(boundaries.empty());
}

} // namespace
} // namespace Testing
