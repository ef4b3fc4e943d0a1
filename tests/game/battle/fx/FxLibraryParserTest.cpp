/*
 * Parses one literal configuration under different roots. The default root gives its paths in
 * order, with the empty and the repeated one kept, so callers must cope with both; the other roots
 * and a document without the list give an empty result.
 */
#include "game/battle/fx/FxLibraryParser.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

constexpr char LIST[] = R"({
  "FxLibraries": [{"path": "Fx/Libraries/BattleFx"}, {"path": ""}, {"path": "Fx/Libraries/BattleFx"}],
  "FxLibraries_Low": [{"path": "Fx/Libraries/Low"}],
  "Other": 3
})";

TEST(FxLibraryParserTest, OnlyTheDefaultListIsReadInItsOrderAsItStands)
{
    EXPECT_EQ(FxLibraryParser::Parse(LIST, FxLibraryParser::DEFAULT_ROOT),
              (std::vector<std::string>{"Fx/Libraries/BattleFx", "", "Fx/Libraries/BattleFx"}));
    EXPECT_TRUE(FxLibraryParser::Parse(LIST, FxLibraryParser::LOW_ROOT).empty());
    EXPECT_TRUE(FxLibraryParser::Parse(LIST, FxLibraryParser::MEDIUM_ROOT).empty());
    EXPECT_TRUE(FxLibraryParser::Parse("{}", FxLibraryParser::DEFAULT_ROOT).empty()) << "a list without libraries";
}

} // namespace
} // namespace Halberd
