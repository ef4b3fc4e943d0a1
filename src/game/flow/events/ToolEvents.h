/*
 * Defines the local messages of the debugging tools: the command menu, the manual battle set-up
 * and the sandbox. The classes derive straight from TesselEvent and mostly differ in the type of
 * their payload, so one class can serve several settings and the id tells which one is meant. A
 * receiver therefore has to look at the id before it interprets the fields. The constructors only
 * store what they are given, without checking ranges or whether the id fits the class, so both are
 * up to the sender and the receiver.
 */
#pragma once

#include "framework/tessel/EventId.h"
#include "framework/tessel/TesselEvent.h"

namespace Halberd {

class AbstractCommandParameter;
class SoldierProgression;

/// A step of the menu of debug commands.
class CommandBasicEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(CommandBasicEvent, TesselEvent);

public:
    static constexpr Tessel::EventId INITIALIZE = "CommandBasicEvent.INITIALIZE";
    static constexpr Tessel::EventId DISPLAY_CHANGE = "CommandBasicEvent.DISPLAY_CHANGE";
    static constexpr Tessel::EventId SELECTION_COMPLETE = "CommandBasicEvent.SELECTION_COMPLETE";

    // There is no payload, so the id is the whole message and a receiver has to get the menu's
    // state from somewhere else.
    explicit CommandBasicEvent(int id) : TesselEvent(id) {}
};

/// An entry of the menu of debug commands has been chosen.
class CommandIntegerEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(CommandIntegerEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SELECTION_CHANGED = "CommandIntegerEvent.SELECTION_CHANGED";

    CommandIntegerEvent(int id, int value) : TesselEvent(id), value(value) {}

    int value;
};

/// A debug command's parameter has been given.
class CommandParameterEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(CommandParameterEvent, TesselEvent);

public:
    // The text shares its prefix with CommandIntegerEvent's id, so the part after the dot keeps
    // the two apart.
    static constexpr Tessel::EventId PARAMETER_VALIDATED = "CommandIntegerEvent.PARAMETER_VALIDATED";

    // Only the reference is moved into the event. The parameter object is not copied, so the
    // receiver works on the same object as the sender.
    CommandParameterEvent(int id, Ref<AbstractCommandParameter> parameter)
        : TesselEvent(id), parameter(std::move(parameter))
    {
    }

    Ref<AbstractCommandParameter> parameter;
};

/// Turns to another page of the QA tool's battle set-up.
class ManualSetupStateEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ManualSetupStateEvent, TesselEvent);

public:
    static constexpr Tessel::EventId STATE_CHANGE = "ManualSetupStateChangeEvent.STATE_CHANGE";

    // The page is a bare int that is stored unchecked, so sender and receiver must use the same
    // numbering.
    ManualSetupStateEvent(int id, int manualSetupState) : TesselEvent(id), manualSetupState(manualSetupState) {}

    int manualSetupState;
};

/// Chooses the set-up's mission, battle or arena.
class ManualSetupIntegerEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ManualSetupIntegerEvent, TesselEvent);

public:
    static constexpr Tessel::EventId MISSION_REF = "ManualSetupMissionRefChangeEvent.MISSION_REF";
    static constexpr Tessel::EventId BATTLE_REF = "ManualSetupMissionRefChangeEvent.BATTLE_REF";
    static constexpr Tessel::EventId ARENA_ID = "ManualSetupMissionRefChangeEvent.ARENA_ID";
    // The constant says PRESET where its text says TYPE, so a search for the text has to use
    // ARENA_TYPE_ID.
    static constexpr Tessel::EventId ARENA_PRESET_ID = "ManualSetupMissionRefChangeEvent.ARENA_TYPE_ID";

    ManualSetupIntegerEvent(int id, uint32_t refId) : TesselEvent(id), refId(refId) {}

    // Names a mission, a battle, an arena or an arena preset, depending on the id. The number 5
    // under MISSION_REF and the number 5 under ARENA_ID refer to different things.
    uint32_t refId;
};

/// Flips a switch of the set-up.
class ManualSetupBooleanEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ManualSetupBooleanEvent, TesselEvent);

public:
    static constexpr Tessel::EventId GAME_OVER_TIMER = "ManualSetupBooleanChangeEvent.GAME_OVER_TIMER";
    static constexpr Tessel::EventId IS_PVP = "ManualSetupBooleanChangeEvent.IS_PVP";
    static constexpr Tessel::EventId ORDER_TIMER = "ManualSetupBooleanChangeEvent.ORDER_TIMER";
    static constexpr Tessel::EventId LOOP = "ManualSetupBooleanChangeEvent.LOOP";
    static constexpr Tessel::EventId AUTOMATE_BLUE_ORDER = "ManualSetupBooleanChangeEvent.AUTOMATE_BLUE_ORDER";

    // The sender states the value outright, and the id says which switch it belongs to.
    ManualSetupBooleanEvent(int id, bool value) : TesselEvent(id), value(value) {}

    bool value;
};

/// Chooses the set-up's battle template.
class ManualSetupStringEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ManualSetupStringEvent, TesselEvent);

public:
    static constexpr Tessel::EventId TEMPLATE = "ManualSetupStringEvent.TEMPLATE";

    // The string is taken by value and moved into the field, so a caller that passes a temporary
    // causes no copy of the text.
    ManualSetupStringEvent(int id, std::string name) : TesselEvent(id), name(std::move(name)) {}

    std::string name;
};

/// Sets the tactics of one of a team's orders.
class ManualSetupTacticEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ManualSetupTacticEvent, TesselEvent);

public:
    static constexpr Tessel::EventId TACTICS = "ManualSetupTacticEvent.TACTICS";

    ManualSetupTacticEvent(int id, int orderIndex, bool isBlue, std::vector<int> tactics)
        : TesselEvent(id), orderIndex(orderIndex), isBlue(isBlue), tactics(std::move(tactics))
    {
    }

    // Says which of the team's orders the tactics belong to. It has to be read together with
    // isBlue, since both teams can use the same index.
    int orderIndex;
    bool isBlue;
    std::vector<int> tactics;
};

/// Sets one of a team's orders.
class ManualSetupOrderEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ManualSetupOrderEvent, TesselEvent);

public:
    static constexpr Tessel::EventId ORDER_ID = "ManualSetupOrderEvent.ORDER_ID";

    // The index comes before the team here, while ManualSetupSoldierProgressionEvent takes the
    // team first. An int and a bool convert into each other, so a swapped call compiles: passing
    // true and 2 arrives as index 1 with isBlue true.
    ManualSetupOrderEvent(int id, int index, bool isBlue, uint32_t orderId)
        : TesselEvent(id), index(index), isBlue(isBlue), orderId(orderId)
    {
    }

    int index;
    bool isBlue;
    uint32_t orderId;
};

/// Sets one soldier of the set-up or a whole team, or clears a team.
class ManualSetupSoldierProgressionEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ManualSetupSoldierProgressionEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SET_SOLDIER = "ManualSetupSoldierProgressionEvent.SET_SOLDIER";
    static constexpr Tessel::EventId SET_TEAM = "ManualSetupSoldierProgressionEvent.SET_TEAM";
    static constexpr Tessel::EventId CLEAR_TEAM = "ManualSetupSoldierProgressionEvent.CLEAR_TEAM";

    // Gives no team and no soldier, so the fields keep the defaults below: false, 0, null and
    // empty lists.
    explicit ManualSetupSoldierProgressionEvent(int id) : TesselEvent(id) {}
    // Describes a single soldier and leaves both lists empty. The three constructors differ in
    // their number of arguments, which is one, five or four, and that alone selects the form.
    ManualSetupSoldierProgressionEvent(int id, bool isBlueTeam, int index, Ref<SoldierProgression> progression,
                                       int status)
        : TesselEvent(id),
          isBlueTeam(isBlueTeam),
          index(index),
          soldierProgression(std::move(progression)),
          soldierStatus(status)
    {
    }
    // Describes a whole team and leaves index, soldierProgression and soldierStatus at their
    // defaults. The lists are stored as given, without comparing their lengths.
    ManualSetupSoldierProgressionEvent(int id, bool isBlueTeam, std::vector<Ref<SoldierProgression>> progressions,
                                       std::vector<int> statuses)
        : TesselEvent(id),
          isBlueTeam(isBlueTeam),
          soldierProgressions(std::move(progressions)),
          soldierStatuses(std::move(statuses))
    {
    }

    // Also false when only an id was given, so false by itself does not show that a team was
    // named.
    bool isBlueTeam = false;
    int index = 0;
    Ref<SoldierProgression> soldierProgression;
    int soldierStatus = 0;
    std::vector<Ref<SoldierProgression>> soldierProgressions;
    std::vector<int> soldierStatuses;
};

/// Starts or stops a scenario in the sandbox.
class SandboxScenarioEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(SandboxScenarioEvent, TesselEvent);

public:
    static constexpr Tessel::EventId START_SCENARIO = "SandboxScenarioEvent.START_SCENARIO";
    static constexpr Tessel::EventId STOP_SCENARIO = "SandboxScenarioEvent.STOP_SCENARIO";

    // The only constructor requires a path, so an event with STOP_SCENARIO is made with one too.
    SandboxScenarioEvent(int id, std::string path) : TesselEvent(id), path(std::move(path)) {}

    std::string path;
};

/// Loads a battle template into the sandbox.
class SandboxTemplateEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(SandboxTemplateEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SPAWN_TEMPLATE = "SandboxTemplate.SPAWN_TEMPLATE";

    SandboxTemplateEvent(int id, std::string sceneName) : TesselEvent(id), sceneName(std::move(sceneName)) {}

    std::string sceneName;
};

} // namespace Halberd
