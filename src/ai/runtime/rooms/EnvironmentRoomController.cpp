#include "ai/runtime/rooms/EnvironmentRoomController.h"

#include "ai/navigation/assets/GroundParsers.h"
#include "ai/navigation/assets/NavmeshParser.h"
#include "ai/navigation/ground/LogicLayer.h"
#include "ai/navigation/ground/Occluder.h"
#include "ai/navigation/supports/EngineNavigationMesh.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/types/MathCodecs.h"
#include "engine/assets/TextAsset.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/terrain/Terrain.h"

namespace Quillon {

namespace {

/// A scene's baked mesh counts when some of it lies this near to the world's origin.
constexpr float ENGINE_MESH_SEARCH_RADIUS = 1000.0f;

JSON ReadHeader(const Ref<TextAsset>& header)
{
    return JSON::CreateFromText(header->Text());
}

} // namespace

void EnvironmentRoomController::Describe(TypeBuilder<EnvironmentRoomController>& type)
{
    type.Field("roomName", &EnvironmentRoomController::roomName);
    type.Field("relative", &EnvironmentRoomController::relative);
    type.Field("origin", &EnvironmentRoomController::origin);
    type.Field("size", &EnvironmentRoomController::size);
    type.Field("terrainReference", &EnvironmentRoomController::terrainReference);
    type.Field("navmeshHeader", &EnvironmentRoomController::navmeshHeader);
    type.Field("navmeshData", &EnvironmentRoomController::navmeshData);
    type.Field("logicLayersHeader", &EnvironmentRoomController::logicLayersHeader);
    type.Field("logicLayersData", &EnvironmentRoomController::logicLayersData);
    type.Field("occludersMapsHeader", &EnvironmentRoomController::occludersMapsHeader);
    type.Field("occludersMaps", &EnvironmentRoomController::occludersMaps);
}

void EnvironmentRoomController::OnStart()
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    if (const Ref<Environment> environment = worlds.GetEnvironment(Owner())) {
        CreateRoom(*environment);
    } else {
        worlds.environmentAdded.Bind({this, &EnvironmentRoomController::OnEnvironmentAdded});
    }
}

void EnvironmentRoomController::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    if (const Ref<Environment> environment = worlds.GetEnvironment(Owner())) {
        worlds.environmentAdded.Unbind({this, &EnvironmentRoomController::OnEnvironmentAdded});
        CreateRoom(*environment);
    }
}

void EnvironmentRoomController::CreateRoom(Environment& environment)
{
    const Vector3 offset = relative ? GetTransform().Position() : Math::ZERO;
    room = New<EnvironmentRoom>(origin + offset, size, &environment);
    room->roomName = roomName;

    if (NavMesh::SamplePosition(Math::ZERO, ENGINE_MESH_SEARCH_RADIUS)) {
        room->AddNavigationSupport(New<EngineNavigationMesh>(std::string(EngineNavigationMesh::NAME)));
    } else {
        room->terrainReference = terrainReference;
        LoadNavigationSupports(offset);
        LoadLogicLayers(offset);
        LoadOccluder(offset);
    }
    environment.roomManager->AddRoom(room);
}

void EnvironmentRoomController::LoadNavigationSupports(Vector3 offset)
{
    for (int index = 0; index < Count(navmeshHeader); ++index) {
        const auto support = NavmeshParser::Parse(ReadHeader(navmeshHeader[index]), At(navmeshData, index)->Bytes());
        support->environment = room->environment;
        support->Translate(offset);
        support->CacheInformation();
        room->AddNavigationSupport(support);
    }
}

void EnvironmentRoomController::LoadLogicLayers(Vector3 offset)
{
    for (int index = 0; index < Count(logicLayersData); ++index) {
        if (const Ref<TextAsset>& data = logicLayersData[index]) {
            const auto layer = LogicLayerParser::Parse(ReadHeader(At(logicLayersHeader, index)), data->Bytes());
            layer->origin += offset;
            layer->ComputeLayerEffect();
            room->AddLogicLayer(layer);
        }
    }
}

void EnvironmentRoomController::LoadOccluder(Vector3 offset)
{
    if (occludersMaps.empty()) {
        return;
    }
    Occluder occluder = OccluderParser::Parse(ReadHeader(At(occludersMapsHeader, 0)), occludersMaps.front()->Bytes());
    occluder.origin += offset;
    room->occluder = std::make_shared<const Occluder>(std::move(occluder));
}

} // namespace Quillon
