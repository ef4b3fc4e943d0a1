/*
 * Builds an AI world from the component's fields and ties its life to the scene's callbacks.
 * Creation fills the world and then publishes it in the EnvironmentManager under its layer. The
 * start, the fixed steps and the late updates are handed on to it, and destruction disposes it and
 * withdraws its entry. Navmeshes, logic layers and the occluder each pass a marker of their kind,
 * which decides by the header's name whether this world reads them.
 */
#include "ai/runtime/controllers/EnvironmentController.h"

#include "ai/foundation/registries/Marker.h"
#include "ai/runtime/navigation/assets/GroundLoader.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"
#include "base/containers/Lists.h"
#include "engine/assets/TextAsset.h"
#include "engine/loop/Time.h"
#include "engine/terrain/Terrain.h"

namespace Quillon {

namespace {

bool IsFirstRead(MarkerKeyEnum kind, const TextAsset& header)
{
    // Asking also claims the name, so a second call with the same header gives false. Call this
    // only when the asset is to be loaded straight away.
    return Marker::GetInstance(kind).Register(header.name);
}

} // namespace

void EnvironmentController::Describe(TypeBuilder<EnvironmentController>& type)
{
    type.Field("jobs", &EnvironmentController::jobs);
    type.Field("teams", &EnvironmentController::teams);
    type.Field("initialSize", &EnvironmentController::initialSize);
    type.Field("frequency", &EnvironmentController::frequency);
    type.Field("timeScale", &EnvironmentController::timeScale);
    type.Field("skippedFrame", &EnvironmentController::skippedFrame);
    type.Field("roomAccessDistance", &EnvironmentController::roomAccessDistance);
    type.Field("terrainReference", &EnvironmentController::terrainReference);
    type.Field("occludersMapsHeader", &EnvironmentController::occludersMapsHeader);
    type.Field("occludersMaps", &EnvironmentController::occludersMaps);
    type.Field("logicLayersHeader", &EnvironmentController::logicLayersHeader);
    type.Field("logicLayersData", &EnvironmentController::logicLayersData);
    type.Field("navmeshHeader", &EnvironmentController::navmeshHeader);
    type.Field("navmeshData", &EnvironmentController::navmeshData);
}

void EnvironmentController::OnCreate()
{
    environment = New<Environment>(static_cast<float>(initialSize), Owner().layer);
    environment->roomManager->accessDistance = roomAccessDistance;
    environment->SetSkippedFrames(skippedFrame);
    environment->SetUpdateFrequency(frequency);
    environment->SetTimeScale(timeScale);
    LoadNavigationSupports();
    LoadLogicLayers();
    // The order of the names fixes their numbers: with two jobs, an agent's jobIndex of 2 means
    // the second. A name inserted at the front shifts all those behind it.
    for (const std::string& name : jobs) {
        environment->AddJob(New<Job>(name));
    }
    for (const std::string& name : teams) {
        environment->AddTeam(New<Team>(name));
    }
    environment->terrainReference = terrainReference;
    // Comes last, so that whoever finds the world through the manager finds it with its
    // navigation, jobs and teams in place.
    EnvironmentManager::Instance().AddEnvironment(environment->layer, environment);
}

void EnvironmentController::OnEnable()
{
    // Enabling can happen again. The name is taken by then, and the world keeps the occluder that
    // it has.
    if (!occludersMapsHeader.empty() && IsFirstRead(MarkerKeyEnum::OCCLUDER, *occludersMapsHeader.front())) {
        environment->SetOccluder(GroundLoader::LoadOccluder(*occludersMapsHeader.front(), *At(occludersMaps, 0)));
    }
}

void EnvironmentController::OnStart()
{
    environment->Start();
}

void EnvironmentController::OnFixedUpdate()
{
    environment->Update(Time::RealTime());
}

void EnvironmentController::OnLateUpdate()
{
    environment->FrameUpdate(Time::RealTime());
}

void EnvironmentController::OnDestroy()
{
    environment->Dispose();

    // The next scene's world may have taken the layer already.
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    if (worlds.GetEnvironment(environment->layer) == environment) {
        worlds.RemoveEnvironment(*environment);
    }
}

void EnvironmentController::LoadNavigationSupports()
{
    for (int index = 0; index < Count(navmeshData); ++index) {
        const TextAsset& header = *At(navmeshHeader, index);
        // A name that is already taken skips this pair alone, and the loop goes on to the next.
        if (IsFirstRead(MarkerKeyEnum::NAVMESH, header)) {
            environment->AddNavigationSupport(
                GroundLoader::LoadNavigationSupport(header, *navmeshData[index], environment));
        }
    }
}

void EnvironmentController::LoadLogicLayers()
{
    for (int index = 0; index < Count(logicLayersData); ++index) {
        const Ref<TextAsset>& data = logicLayersData[index];
        // The payload is tested first, because IsFirstRead would otherwise claim the name for a
        // layer that has no data to load.
        if (data && IsFirstRead(MarkerKeyEnum::LOGIC_LAYER, *At(logicLayersHeader, index))) {
            environment->AddLogicLayer(GroundLoader::LoadLogicLayer(*logicLayersHeader[index], *data));
        }
    }
}

} // namespace Quillon
