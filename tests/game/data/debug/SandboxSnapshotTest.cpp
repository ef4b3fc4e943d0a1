/*
 * Checks that a sandbox snapshot survives being written and read back, and that unusable text
 * gives the default snapshot instead of an error. The writer's text is also compared literally, so
 * its key order and layout are fixed here. Parsing is more lenient: it accepts keys in any case
 * and ignores unknown ones.
 */
#include "game/data/debug/SandboxModel.h"
#include "game/data/debug/SandboxSnapshotParser.h"
#include "game/data/debug/SandboxSnapshotWritter.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

bool operator==(const SandboxSnapshot& a, const SandboxSnapshot& b)
{
    return a.arena == b.arena && a.templateName == b.templateName && a.soldierIds == b.soldierIds &&
           a.soldierTeams == b.soldierTeams && a.soldierPositions == b.soldierPositions &&
           a.soldierCoverIds == b.soldierCoverIds && a.soldierImmortalState == b.soldierImmortalState &&
           a.soldierFiringState == b.soldierFiringState && a.soldierTargetIndexes == b.soldierTargetIndexes &&
           a.soldierStrafState == b.soldierStrafState;
}

// The lists run in parallel, with index i describing soldier i in each, so a new soldier needs an
// entry in every list. The first id is above 2147483647 and would not fit a signed 32-bit integer.
SandboxSnapshot TwoSoldiers()
{
    SandboxSnapshot snapshot = SandboxSnapshotParser::DefaultSnapshot();
    snapshot.soldierIds = {3661341376, 1127412602};
    snapshot.soldierTeams = {"Blue", "Red"};
    snapshot.soldierPositions = {{2.5f, -1}, {0.1f, 7}};
    snapshot.soldierCoverIds = {4, -1};
    snapshot.soldierImmortalState = {true, false};
    snapshot.soldierFiringState = {false, true};
    snapshot.soldierTargetIndexes = {1, -1};
    snapshot.soldierStrafState = {false, false};
    return snapshot;
}

TEST(SandboxSnapshotTest, IsWrittenKeyByKeyAndReadsBackTheSame)
{
    const std::string text = SandboxSnapshotWritter::Write(TwoSoldiers());
    EXPECT_TRUE(
        text.starts_with("{\n  \"arena\": \"Warehouse\",\n  \"template\": \"Template_Sandbox\",\n  \"soldierIds\": [\n"
                         "    3661341376,\n    1127412602\n  ],\n"))
        << text;
    // Whole floats keep a decimal, as in -1.0, and 0.1 is written short, without the digits that
    // widening it to double would show.
    EXPECT_NE(
        text.find("\"soldierPositions\": [\n    [\n      2.5,\n      -1.0\n    ],\n    [\n      0.1,\n      7.0\n"),
        std::string::npos)
        << text;
    EXPECT_TRUE(SandboxSnapshotParser::Parse(text) == TwoSoldiers());

    const SandboxSnapshot empty = SandboxSnapshotParser::DefaultSnapshot();
    const std::string emptyText = SandboxSnapshotWritter::Write(empty);
    // An empty list stays on one line, and this key is the last one written.
    EXPECT_NE(emptyText.find("\"soldierStrafState\": []\n}"), std::string::npos) << emptyText;
    EXPECT_TRUE(SandboxSnapshotParser::Parse(emptyText) == empty);
}

TEST(SandboxSnapshotTest, KeysMatchInAnyCaseAndStrangersAreIgnored)
{
    const SandboxSnapshot snapshot = SandboxSnapshotParser::Parse(
        R"({"ARENA": "Foundry", "Template": "Template_02", "soldierids": [5], "soldierTeams": ["Blue"],
            "soldierPositions": [[1, 2]], "soldierCoverIds": [-1], "soldierImmortalState": [false],
            "soldierFiringState": [true], "soldierTargetIndexes": [-1], "soldierStrafState": [false], "extra": 1})");
    EXPECT_EQ(snapshot.arena, "Foundry");
    EXPECT_EQ(snapshot.templateName, "Template_02");
    EXPECT_EQ(snapshot.soldierIds, std::vector<uint32_t>{5});
    EXPECT_EQ(snapshot.soldierPositions, std::vector<Vector2>{Vector2(1, 2)});
}

TEST(SandboxSnapshotTest, AnythingWrongGivesTheDefaultSnapshot)
{
    const std::string good = SandboxSnapshotWritter::Write(TwoSoldiers());
    std::string shortTeams = good;
    // The 19 characters cover both names plus the line break and one space after them. The text is
    // still valid JSON, but it now has one team for two soldiers.
    shortTeams.replace(shortTeams.find("\"Blue\",\n    \"Red\""), 19, "\"Blue\"");
    std::string hugeId = good;
    // 99999999999 is beyond the unsigned 32-bit maximum of 4294967295.
    hugeId.replace(hugeId.find("3661341376"), 10, "99999999999");
    // The last text has matching lists, but 1e39 is too large for a float, whose limit is about
    // 3.4e38. A single bad value rejects the whole snapshot, and nothing read before it is kept.
    for (const std::string& text :
         {std::string(), std::string("not json"), std::string("[1, 2]"), std::string(R"({"soldierIds": "three"})"),
          shortTeams, hugeId,
          std::string(R"({"soldierIds": [1], "soldierTeams": ["Blue"], "soldierPositions": [[1e39, 0]],
                                        "soldierCoverIds": [-1], "soldierImmortalState": [false], "soldierFiringState": [false],
                                        "soldierTargetIndexes": [-1], "soldierStrafState": [false]})")}) {
        const SandboxSnapshot snapshot = SandboxSnapshotParser::Parse(text);
        EXPECT_TRUE(snapshot == SandboxSnapshotParser::DefaultSnapshot()) << text;
    }
}

} // namespace
} // namespace Halberd
