/*
 * Defines the vocabularies of the tutorial file: what triggers watch and how they compare, what
 * actions do, what conditions check and where text is anchored. The Describe functions tie these
 * enums to _CRC columns, so a number in a row becomes the enumerator with that value. The values
 * are data, neither ordinals nor sorted, so they suit equality tests and switches but not ranges
 * or array indexes. No enumerator is 0, so a value-initialised field such as `type{}` equals none
 * of them.
 */
#pragma once

#include "base/types/Enum.h"

namespace Halberd {

// Each value is the id that the tutorial file's "_CRC" columns hold for its name.

/// What a trigger watches.
enum class TutorialTriggerType : uint32_t
{
    // Triggers, actions and conditions all have a Type_CRC column, but each kind of row reads it
    // into its own enum, so a new number has to go into the enum of its own kind.
    ApplicationState = 900484722,
    // This is above 2147483647, the largest int32_t, so it needs the unsigned underlying type to
    // compile.
    PlayerState = 3564553483,
    PlayerEcoState = 2744078917,
    Wave = 3921097588,
    MissionSelected = 4292982329,
    Popup = 1693743968,
    ScreenSequence = 3342230955,
    OrderState = 3554680165,
    SoldierSelected = 86647536,
    BattleResult = 3954650036,
    BattleState = 1712294746,
    CombatState = 3872041970,
    SoldierLevel = 319191736,
    SoldierRank = 3466836963,
    SoldierGearGrade = 1882447938,
    ChainCompleted = 2275421760,
    SoldierCinematic = 3058221706,
    MissionUnlocked = 116049079,
    UIElementActive = 117589309,
    EventMissionSelected = 1849507952,
    MissionMedalsEarned = 2689646902,
    DragDrop = 2290674772,
};
// Repeats the enumerators by name, so a new one needs an entry here as well as above.
ENUM_NAMES(TutorialTriggerType, ApplicationState, PlayerState, PlayerEcoState, Wave, MissionSelected, Popup,
           ScreenSequence, OrderState, SoldierSelected, BattleResult, BattleState, CombatState, SoldierLevel,
           SoldierRank, SoldierGearGrade, ChainCompleted, SoldierCinematic, MissionUnlocked, UIElementActive,
           EventMissionSelected, MissionMedalsEarned, DragDrop)

/// How a trigger compares what it watches with its value.
enum class TutorialTriggerCondition : uint32_t
{
    // Numeric order says nothing about the comparison: Greater is 1837442, below Equals at
    // 724654657.
    Equals = 724654657,
    Greater = 1837442,
    GreaterOrEqual = 1532500016,
    SmallerOrEqual = 4048670907,
    Minus = 841640704,
};
ENUM_NAMES(TutorialTriggerCondition, Equals, Greater, GreaterOrEqual, SmallerOrEqual, Minus)

enum class TutorialActionType : uint32_t
{
    UnlockSoldier = 1937276130,
    StartBattle = 2256377292,
    AddSoldierToLoadout = 3571893622,
    SetOrdersInLoadout = 3604792447,
    MarkChainAsCompleted = 3122991482,
    MissionPrepare = 331832563,
    SaveTutorialProgression = 670465305,
    ActivateSoldier = 1290492401,
    SoldierGearEquipped = 3604080754,
    LevelUpSoldier = 467475357,
    BuySale = 1281487181,
    TrainableInfoUpdated = 2695920101,
    ApplicationWaitState = 377705946,
    TrainSoldier = 2727459809,
    SelectSoldier = 2658510104,
    BlockUIWaitPopUp = 561598633,
    UpdateTrainingInfo = 3412745557,
    ClaimObjectiveRewardWait = 3339674656,
    GoToState = 721543827,
    DragSoldier = 3500237125,
    DropSoldier = 114588766,
    ShowDragTutorial = 2471708974,
    OpenPopup = 1491719082,
    SetMissionComplete = 1191103609,
};
ENUM_NAMES(TutorialActionType, UnlockSoldier, StartBattle, AddSoldierToLoadout, SetOrdersInLoadout,
           MarkChainAsCompleted, MissionPrepare, SaveTutorialProgression, ActivateSoldier, SoldierGearEquipped,
           LevelUpSoldier, BuySale, TrainableInfoUpdated, ApplicationWaitState, TrainSoldier, SelectSoldier,
           BlockUIWaitPopUp, UpdateTrainingInfo, ClaimObjectiveRewardWait, GoToState, DragSoldier, DropSoldier,
           ShowDragTutorial, OpenPopup, SetMissionComplete)

enum class TutorialConditionType : uint32_t
{
    // A condition takes the same parameter pair as an action, `value` and `valueString`, since
    // both records derive from TutorialLogicConfig.
    CheckSoldierUnlocked = 1985017538,
    CheckSaleBought = 4199341793,
    CheckSoldierTrained = 928111163,
    CheckGearEquipped = 2444598867,
    CheckObjectiveRewardClaimed = 1222500960,
    CheckPlayerLevelReached = 3745111,
    CheckSoldierDropped = 352493327,
    CheckStateReached = 1001650162,
};
ENUM_NAMES(TutorialConditionType, CheckSoldierUnlocked, CheckSaleBought, CheckSoldierTrained, CheckGearEquipped,
           CheckObjectiveRewardClaimed, CheckPlayerLevelReached, CheckSoldierDropped, CheckStateReached)

/// Where on the screen a step's text is anchored.
enum class TutorialPosition : uint32_t
{
    left = 4014071897,
    right = 2124602047,
    bottom = 2498709767,
    top = 1829466327,
    middle = 1315221607,
    // An explicit choice in the file, distinct from the 0 of an anchor that was never set.
    none = 2593312701,
};
ENUM_NAMES(TutorialPosition, left, right, bottom, top, middle, none)

} // namespace Halberd
