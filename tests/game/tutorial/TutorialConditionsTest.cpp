/*
 * Checks how tutorial conditions are decided, by changing the player's progression, the
 * objectives, the deployment grid or the state machine and then asking a condition built for that
 * one question. The fixture starts with a player and a soldier both at level 3 and the soldier
 * still locked, so a test changes just the part it is about. Some condition types take their
 * operand from the record's number and others from its text, and the tests fill the unused one
 * with a misleading value to tell them apart.
 */
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/flow/states/HubStates.h"
#include "game/tutorial/conditions/TutorialCondition.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

constexpr uint32_t SOLDIER = 4;

class TutorialConditions : public GameTest
{
protected:
    TutorialConditions()
    {
        UseEmptyScenes();
        progression.playerLevel = 3;
        soldier->soldierLevel = 3;
        progression.soldierIdToSoldierProgression.Set(SOLDIER, soldier);
    }

    // A new condition is built for each call, so nothing a condition might remember can pass from
    // one expectation to the next.
    static bool Check(TutorialConditionType type, uint32_t value, std::string valueString = "")
    {
        TutorialConditionConfig record;
        record.type = type;
        record.value = value;
        record.valueString = std::move(valueString);
        return TutorialCondition::Construct(record, nullptr)->CheckCondition();
    }

    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
    Ref<SoldierProgression> soldier = New<SoldierProgression>();
};

TEST_F(TutorialConditions, SoldierConditionsNeedTheSoldierAndAskTheModelsAtEachCall)
{
    using enum TutorialConditionType;
    EXPECT_FALSE(Check(CheckSoldierUnlocked, SOLDIER));
    EXPECT_FALSE(Check(CheckSoldierTrained, SOLDIER)) << "a locked soldier at the player's level is not trained";
    EXPECT_FALSE(Check(CheckGearEquipped, SOLDIER));

    soldier->unlocked = true;
    soldier->gearLevel = 1;
    EXPECT_TRUE(Check(CheckSoldierUnlocked, SOLDIER));
    EXPECT_TRUE(Check(CheckSoldierTrained, SOLDIER));
    EXPECT_TRUE(Check(CheckGearEquipped, SOLDIER));
    // Trained means having caught up with the player: the soldier stays at level 3, so a player at
    // level 4 undoes it.
    progression.playerLevel = 4;
    EXPECT_FALSE(Check(CheckSoldierTrained, SOLDIER));

    for (const TutorialConditionType type : {CheckSoldierUnlocked, CheckSoldierTrained, CheckGearEquipped}) {
        EXPECT_FALSE(Check(type, SOLDIER + 1)) << EnumName(type) << " of a soldier that the player lacks";
    }
}

TEST_F(TutorialConditions, PurchasesObjectivesAndDropsCompareWithTheirOwnIds)
{
    using enum TutorialConditionType;
    progression.lastPurchaseOfferReference = 77;
    EXPECT_TRUE(Check(CheckSaleBought, 77, "not the id"));
    EXPECT_FALSE(Check(CheckSaleBought, 78, "77")) << "the value's id counts, not its text";

    auto& objectives = Get<ObjectiveModel>().idToObjectiveResponse;
    // The objective id is parsed from the text, while the number stays 0 in these checks.
    objectives.Set(12, ObjectiveResponse{.isCollected = true});
    objectives.Set(13, ObjectiveResponse{});
    EXPECT_TRUE(Check(CheckObjectiveRewardClaimed, 0, "12"));
    EXPECT_FALSE(Check(CheckObjectiveRewardClaimed, 0, "13"));
    EXPECT_FALSE(Check(CheckObjectiveRewardClaimed, 0, "twelve"));
    // Text that is no number is reported and leaves the id at 0, which is then refused with a
    // message of its own.
    EXPECT_EQ(console.Take("Enable to parse objective Id twelve"), 1);
    EXPECT_EQ(console.Take("Cannot handle objective Id 0"), 1);

    // The key 4 is the grid position and 99 the soldier on it; the condition looks for the
    // position alone.
    Get<TacticalDeployModel>().selectedSoldiersGridPositions.Set(4, 99);
    EXPECT_TRUE(Check(CheckSoldierDropped, 4)) << "whichever soldier stands there";
    EXPECT_FALSE(Check(CheckSoldierDropped, 5));
}

TEST_F(TutorialConditions, PlayerLevelAndStateAreReadFromTheText)
{
    using enum TutorialConditionType;
    EXPECT_TRUE(Check(CheckPlayerLevelReached, 0, "3"));
    EXPECT_FALSE(Check(CheckPlayerLevelReached, 0, "4"));
    // Level 0 is refused and reported, although a player at level 3 would be past it.
    EXPECT_FALSE(Check(CheckPlayerLevelReached, 0, "0"));
    EXPECT_EQ(console.Take("Cannot handle player level 0"), 1);

    States().ChangeState<HUBState>();
    // The change of state needs frames to take effect before the conditions can see it.
    RunFrames(2);
    EXPECT_TRUE(Check(CheckStateReached, 0, "HUBState"));
    EXPECT_FALSE(Check(CheckStateReached, 0, "BattleState"));
    EXPECT_FALSE(Check(CheckStateReached, 0, "NoSuchState"));
}

} // namespace
} // namespace Testing
