/*
 * Messages that carry application-wide requests and notices, from scene loading and saved sessions
 * to connection errors. The sender builds an event with one of the ids declared in its class, and
 * the constructor hands that id to TesselEvent and stores the rest as public fields for the
 * receiver to read. No constructor checks that the id belongs to its class or that the values fit
 * it, so the sender answers for both. Where a class has several ids, the id says which action is
 * meant.
 */
#pragma once

#include "framework/tessel/EventId.h"
#include "framework/tessel/TesselEvent.h"
#include "game/data/connection/NetworkConnectionErrorEnum.h"
#include "game/helpers/scenes/SceneNameEnum.h"

namespace Halberd {

class AbstractGameStateModel;

/// Marks a model as ready for the game.
class AbstractGameStateModelEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(AbstractGameStateModelEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SET_MODEL_GAME_READY = "AbstractGameStateModelEvent.SET_MODEL_GAME_READY";

    // The model comes before the id here, while the other events of this header take the id first.
    AbstractGameStateModelEvent(Handle<AbstractGameStateModel> model, int id) : TesselEvent(id), model(model) {}

    Handle<AbstractGameStateModel> model;
};

/// The application has entered a state.
class ApplicationStateEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ApplicationStateEvent, TesselEvent);

public:
    // The text starts with "InitializationEvent", as do those of INIT_APPLICATION_STATES and
    // INIT_BUNDLES, so the prefix does not lead to the class. Code that refers to the event by its
    // text must use this exact spelling.
    static constexpr Tessel::EventId APPLICATION_STATE_CHANGED_EVENT =
        "InitializationEvent.APPLICATION_STATE_CHANGED_EVENT";

    ApplicationStateEvent(int id, const TypeInfo* state) : TesselEvent(id), state(state) {}

    // Names the state by its type, not by an instance. The event holds a plain pointer: it does
    // not own the type information and does not check it for null.
    const TypeInfo* state;
};

/// Asks for the application states to start.
class InitializeApplicationStatesEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(InitializeApplicationStatesEvent, TesselEvent);

public:
    static constexpr Tessel::EventId INIT_APPLICATION_STATES = "InitializationEvent.INIT_APPLICATION_STATES";

    InitializeApplicationStatesEvent(int id, const TypeInfo* firstState) : TesselEvent(id), firstState(firstState) {}

    // The type of the state to begin with, kept as a plain pointer like the state of
    // ApplicationStateEvent. The constructor has no default for it, so the sender has to choose
    // one.
    const TypeInfo* firstState;
};

/// Asks for the bundles to be set up.
class AssetBundleEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(AssetBundleEvent, TesselEvent);

public:
    static constexpr Tessel::EventId INIT_BUNDLES = "InitializationEvent.INIT_BUNDLES";

    // Explicit, so that a bare int is never turned into an event by accident.
    explicit AssetBundleEvent(int id) : TesselEvent(id) {}
};

/// Asks for scenes to be loaded or unloaded.
class LoadingSceneEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(LoadingSceneEvent, TesselEvent);

public:
    static constexpr Tessel::EventId LOAD_SCENE = "LoadingSceneEvent.LOAD_SCENE";
    static constexpr Tessel::EventId UNLOAD_SCENE = "LoadingSceneEvent.UNLOAD_SCENE";

    // The flag is not worked out from the id, so the sender states the direction twice: LOAD_SCENE
    // goes with true and UNLOAD_SCENE with false. The list is taken by value and moved in, which
    // spares a copy when the sender passes a temporary.
    LoadingSceneEvent(int id, std::vector<SceneNameEnum> sceneNames, bool isLoadEvent)
        : TesselEvent(id), sceneNames(std::move(sceneNames)), isLoadEvent(isLoadEvent)
    {
    }

    std::vector<SceneNameEnum> sceneNames;
    bool isLoadEvent;
};

/// Saves a piece of the session to the device, or brings it back.
class ModelPersistenceEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ModelPersistenceEvent, TesselEvent);

public:
    // The event has no fields beyond its id, so the id alone says which piece is meant and whether
    // it is saved or restored. A new piece therefore needs ids of its own.
    static constexpr Tessel::EventId SAVE_BATTLE_REWARD = "ModelPersistenceEvent.SAVE_BATTLE_REWARD";
    static constexpr Tessel::EventId RESTORE_BATTLE_REWARD = "ModelPersistenceEvent.RESTORE_BATTLE_REWARD";
    static constexpr Tessel::EventId SAVE_BATTLE_RESULT = "ModelPersistenceEvent.SAVE_BATTLE_RESULT";
    static constexpr Tessel::EventId RESTORE_BATTLE_RESULT = "ModelPersistenceEvent.RESTORE_BATTLE_RESULT";
    static constexpr Tessel::EventId RESTORE_PVE_SESSION = "ModelPersistenceEvent.RESTORE_PVE_SESSION";
    static constexpr Tessel::EventId RESTORE_SOLDIER_SELECTION = "ModelPersistenceEvent.RESTORE_SOLDIER_SELECTION";
    // One id brings back both offer and loot, while saving them takes two: SAVE_PURCHASED_OFFER
    // and SAVE_PURCHASED_LOOT.
    static constexpr Tessel::EventId RESTORE_PURCHASED_OFFER_AND_LOOTS =
        "ModelPersistenceEvent.RESTORE_PURCHASED_OFFER_AND_LOOTS";
    static constexpr Tessel::EventId SAVE_PURCHASED_OFFER = "ModelPersistenceEvent.SAVE_PURCHASED_OFFER";
    static constexpr Tessel::EventId SAVE_PURCHASED_LOOT = "ModelPersistenceEvent.SAVE_PURCHASED_LOOT";
    static constexpr Tessel::EventId SAVE_PVE_SESSION = "ModelPersistenceEvent.SAVE_PVE_SESSION";
    static constexpr Tessel::EventId SAVE_TARGET_MISSION = "ModelPersistenceEvent.SAVE_TARGET_MISSION";
    static constexpr Tessel::EventId SAVE_PURCHASED_OFFER_COUNT = "ModelPersistenceEvent.SAVE_PURCHASED_OFFER_COUNT";
    static constexpr Tessel::EventId RESTORE_PURCHASED_OFFER_COUNT =
        "ModelPersistenceEvent.RESTORE_PURCHASED_OFFER_COUNT";
    static constexpr Tessel::EventId SAVE_GACHA_SEQUENCE = "ModelPersistenceEvent.SAVE_GACHA_SEQUENCE";
    static constexpr Tessel::EventId RESTORE_GACHA_SEQUENCE = "ModelPersistenceEvent.RESTORE_GACHA_SEQUENCE";
    static constexpr Tessel::EventId SAVE_EVENT_SESSION = "ModelPersistenceEvent.SAVE_EVENT_SESSION";
    static constexpr Tessel::EventId RESTORE_EVENT_SESSION = "ModelPersistenceEvent.RESTORE_EVENT_SESSION";

    explicit ModelPersistenceEvent(int id) : TesselEvent(id) {}
};

/// The connection has changed, during the named action of the server.
class NetworkStateEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(NetworkStateEvent, TesselEvent);

public:
    static constexpr Tessel::EventId CHANGE_STATE = "NetworkStateEvent.CHANGE_STATE";

    // There is a single id for every change, so a receiver has to read `state` to learn what
    // happened.
    NetworkStateEvent(int id, NetworkConnectionErrorEnum state, std::string action)
        : TesselEvent(id), state(state), action(std::move(action))
    {
    }

    NetworkConnectionErrorEnum state;
    std::string action;
};

/// Shows a connection error that has not happened.
class SimulateConnectionErrorEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(SimulateConnectionErrorEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SIMULATE_CONNECTION_ERROR =
        "SimulateConnectionErrorEvent.SIMULATE_CONNECTION_ERROR";

    // Takes the same error values as NetworkStateEvent but no action name, and has its own id,
    // which keeps a simulated error distinguishable from a real change of state.
    SimulateConnectionErrorEvent(int id, NetworkConnectionErrorEnum errorType) : TesselEvent(id), errorType(errorType)
    {
    }

    NetworkConnectionErrorEnum errorType;
};

/// Moves the daily reset on.
class DateEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(DateEvent, TesselEvent);

public:
    static constexpr Tessel::EventId MODIFY_LOCAL_RESET = "DateEvent.MODIFY_LOCAL_RESET";

    // Carries no date or amount, so how far the reset moves is up to the receiver.
    explicit DateEvent(int id) : TesselEvent(id) {}
};

/// Puts the player into a test population, or takes them out.
class PopulationEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(PopulationEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SET_POPULATION = "PopuplationEvent.SET_POPULATION";

    // Joining and leaving share the id SET_POPULATION, and `populationValue` tells them apart:
    // true puts the player into the population named by the key, false takes them out.
    PopulationEvent(int id, std::string populationKey, bool populationValue)
        : TesselEvent(id), populationKey(std::move(populationKey)), populationValue(populationValue)
    {
    }

    std::string populationKey;
    bool populationValue;
};

} // namespace Halberd
