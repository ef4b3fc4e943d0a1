/*
 * Defines the messages that ask for something to be done with soldiers, weapons and teams. The id
 * says what is wanted and the public fields carry the arguments, so a receiver has to read both.
 * The constructors take the id as a plain int and do not check that it belongs to the class, so
 * sender and receiver must agree on the pairing. The requests for the server descend from
 * NetworkEvent and can name a button, while the others descend from TesselEvent without it.
 */
#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/soldiers/SoldierSorting.h"
#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

/// Something about one soldier that needs no server.
class SoldierEvent : public Tessel::TesselEvent
{
    DECLARE_TYPE(SoldierEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SELECT_SOLDIER = "SoldierEvent.SELECT_SOLDIER";
    static constexpr Tessel::EventId MARK_POPUP_AS_READ = "SoldierEvent.MARK_POPUP_AS_READ";

    SoldierEvent(int id, uint32_t soldierId) : TesselEvent(id), soldierId(soldierId) {}

    uint32_t soldierId;
};

/// A SoldierEvent about one of the soldier's gear slots.
class SoldierGearEvent final : public SoldierEvent
{
    DECLARE_TYPE(SoldierGearEvent, SoldierEvent);

public:
    // No id is declared in this class, so the sender passes one that is declared elsewhere. The
    // soldier's id goes through the base's constructor.
    SoldierGearEvent(int id, uint32_t soldierId, int slotIndex) : SoldierEvent(id, soldierId), slotIndex(slotIndex) {}

    int slotIndex;
};

/// Asks the server to improve a soldier.
class SoldierNetworkEvent : public NetworkEvent
{
    DECLARE_TYPE(SoldierNetworkEvent, NetworkEvent);

public:
    // Unlike the ids of SoldierEvent, these texts carry no class prefix, so each has to be
    // distinct by itself.
    static constexpr Tessel::EventId UNLOCK_SOLDIER = "UNLOCK_SOLDIER";
    static constexpr Tessel::EventId UPGRADE_SOLDIER_RANK = "UPGRADE_SOLDIER_RANK";
    static constexpr Tessel::EventId UPGRADE_GEAR_LEVEL = "UPGRADE_GEAR_LEVEL";

    // The button may be left out and is then null. It is only handed on to NetworkEvent.
    SoldierNetworkEvent(int id, uint32_t soldierId, Handle<SceneObject> button = nullptr)
        : NetworkEvent(id, button), soldierId(soldierId)
    {
    }

    uint32_t soldierId;
};

/// Trains a soldier up to a level.
class SoldierTrainingNetworkEvent final : public SoldierNetworkEvent
{
    DECLARE_TYPE(SoldierTrainingNetworkEvent, SoldierNetworkEvent);

public:
    static constexpr Tessel::EventId TRAIN_SOLDIER = "TRAIN_SOLDIER";

    // TRAIN_SOLDIER with 7 and 12 asks for soldier 7 to reach level 12. Both arguments are
    // integers that convert silently, so a swapped pair still compiles.
    SoldierTrainingNetworkEvent(int id, uint32_t soldierId, int level, Handle<SceneObject> button = nullptr)
        : SoldierNetworkEvent(id, soldierId, button), level(level)
    {
    }

    int level;
};

/// Crafts or equips one of a soldier's weapons.
class SoldierWeaponNetworkEvent final : public SoldierNetworkEvent
{
    DECLARE_TYPE(SoldierWeaponNetworkEvent, SoldierNetworkEvent);

public:
    static constexpr Tessel::EventId UNLOCK_WEAPON = "UNLOCK_WEAPON";
    static constexpr Tessel::EventId EQUIP_WEAPON = "EQUIP_WEAPON";
    static constexpr Tessel::EventId EQUIP_DUMMY_WEAPON = "EQUIP_DUMMY_WEAPON";

    // Both numbers have the same type, so the compiler cannot tell when the soldier and the weapon
    // are swapped.
    SoldierWeaponNetworkEvent(int id, uint32_t soldierId, uint32_t weaponId, Handle<SceneObject> button = nullptr)
        : SoldierNetworkEvent(id, soldierId, button), weaponId(weaponId)
    {
    }

    uint32_t weaponId;
};

/// Chooses the weapon that the screens show.
class WeaponEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(WeaponEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SELECT_WEAPON = "WeaponEvent.SELECT_WEAPON";

    WeaponEvent(int id, uint32_t weaponId) : TesselEvent(id), weaponId(weaponId) {}

    uint32_t weaponId;
};

/// Sets a mode's team: the soldiers' ids by their index on the grid.
class PickTeamEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(PickTeamEvent, TesselEvent);

public:
    static constexpr Tessel::EventId PICK_TEAM = "PickTeamEvent.PICK_TEAM";

    // Inside the parentheses of the initializer list the names mean the parameters. The map
    // parameter has been moved from once the list is done, and it hides the field of the same
    // name, so code added to the body would have to read the map through `this`.
    PickTeamEvent(int id, GameMode gameModeEnum, OrderedMap<int, uint32_t> selectedSoldiersData)
        : TesselEvent(id), gameModeEnum(gameModeEnum), selectedSoldiersData(std::move(selectedSoldiersData))
    {
    }

    GameMode gameModeEnum;
    // The entries {0: 41, 3: 17} put soldier 41 at index 0 and soldier 17 at index 3. An index
    // without an entry names no soldier.
    OrderedMap<int, uint32_t> selectedSoldiersData;
};

/// Has the collection show a mode's team.
class GameModeEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(GameModeEvent, TesselEvent);

public:
    static constexpr Tessel::EventId UPDATE_SOLDIER_COLLECTION = "OrderTacticEvent.UPDATE_SOLDIER_COLLECTION";

    GameModeEvent(int id, GameMode gameMode) : TesselEvent(id), gameMode(gameMode) {}

    GameMode gameMode;
};

/// Sorts one of the two lists of soldiers.
class SortPlayerSoldiersEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(SortPlayerSoldiersEvent, TesselEvent);

public:
    // The id picks the list and the field picks the order, so the same sorting can be sent for
    // either list.
    static constexpr Tessel::EventId SORT_PICK_TEAM = "SortPlayerSoldiersEvent.SORT_PICK_TEAM";
    static constexpr Tessel::EventId SORT_COLLECTION = "SortPlayerSoldiersEvent.SORT_COLLECTION";

    SortPlayerSoldiersEvent(int id, SoldierSorting soldierSortingEnum)
        : TesselEvent(id), soldierSortingEnum(soldierSortingEnum)
    {
    }

    SoldierSorting soldierSortingEnum;
};

/// Filters a list of soldiers by their layers.
class FilterPlayerSoldiersEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(FilterPlayerSoldiersEvent, TesselEvent);

public:
    // These texts start like those of SortPlayerSoldiersEvent, so the part after the dot is what
    // keeps a filter apart from a sort.
    static constexpr Tessel::EventId FILTER_PICK_TEAM = "SortPlayerSoldiersEvent.FILTER_PICK_TEAM";
    static constexpr Tessel::EventId FILTER_COLLECTION = "SortPlayerSoldiersEvent.FILTER_COLLECTION";
    static constexpr Tessel::EventId FILTER_UPGRADE_COLLECTION = "SortPlayerSoldiersEvent.FILTER_UPGRADE_COLLECTION";

    FilterPlayerSoldiersEvent(int id, std::vector<uint32_t> layerIds, bool filterLock)
        : TesselEvent(id), layerIds(std::move(layerIds)), filterLock(filterLock)
    {
    }

    std::vector<uint32_t> layerIds;
    bool filterLock;
};

} // namespace Halberd
