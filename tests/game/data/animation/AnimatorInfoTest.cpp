/*
 * Parses parallel groups of names and hashes and looks names up by hash. Hash 1 stands in both
 * groups, and the earlier group's name wins; empty text still parses, and its lookups give a
 * placeholder name.
 */
#include "game/data/animation/AnimatorInfo.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

TEST(AnimatorInfoTest, TheFirstGroupWithAHashNamesIt)
{
    const AnimatorInfo info = AnimatorInfoParser::Parse(R"({
        "fullNamePaths": [{"array": ["Base.Idle", "Base.Run"]}, {"array": ["Arms.Idle", "Arms.Fire"]}],
        "fullPathHashs": [{"array": [1, -2]}, {"array": [1, 3]}]})");
    EXPECT_EQ(info.GetNameFromHash(1), "Base.Idle");
    EXPECT_EQ(info.GetNameFromHash(3), "Arms.Fire");
    EXPECT_EQ(AnimatorInfoParser::Parse("").GetNameFromHash(1), "Unknow_Animation_Name");
}

} // namespace
} // namespace Halberd
