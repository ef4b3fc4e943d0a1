/*
 * Unloads unused assets either at once, on a command or on leaving a marked state, or one frame
 * after the last running scene unload. The delayed way is armed by a state change and set off by
 * the scene model's unload signal.
 */
#include "game/app/lifetime/MemoryService.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/assets/AssetLibrary.h"
#include "framework/core/Routiner.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/SceneModel.h"
#include "game/flow/states/StateMarks.h"

namespace Halberd {

namespace {

void CleanUp()
{
    Global<AssetLibrary>().UnloadUnused();
}

Task<> CleanUpNextFrame()
{
    co_await NextFrame();
    CleanUp();
}

} // namespace

MemoryService::MemoryService()
{
    BindCommand(&Self::UnloadResources);
    GetModel<SceneModel>()->sceneUnloaded.Bind({this, &Self::OnSceneUnloaded});
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
}

void MemoryService::UnloadResources(const UnloadResourcesCommand&)
{
    CleanUp();
}

void MemoryService::OnStateChanged(StateController* previous, StateController&)
{
    // The mark is looked up on the state being left, so the first state, which has none before it,
    // cleans up nothing.
    const auto* cleanUp = previous ? previous->GetType().FindMark<AutoCleanUpStateAttribute>() : nullptr;
    if (!cleanUp) {
        return;
    }
    if (cleanUp->waitForSceneUnload) {
        _cleanUpAfterStateScenesUnloaded = true;
    } else {
        CleanUp();
    }
}

void MemoryService::OnSceneUnloaded(const std::string&)
{
    // SceneService refreshes this count before it tells the model of an unload. With two scenes
    // going, the first call sees 1 and keeps waiting, and the second sees 0.
    if (_cleanUpAfterStateScenesUnloaded && GetModel<SceneModel>()->unloadingSceneCount == 0) {
        _cleanUpAfterStateScenesUnloaded = false;

        // The objects of an unloaded scene hold on to their assets until the frame ends.
        Routiner().Start(CleanUpNextFrame());
    }
}

} // namespace Halberd
