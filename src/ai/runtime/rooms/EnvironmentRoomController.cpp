/*
 * Makes one room from the configured fields once the world is found, fills it, and hands it to the
 * RoomManager last. Its navigation comes either from a mesh baked into the scene or from the
 * listed ground assets, never from both. One offset, worked out once, shifts the box and the
 * loaded assets alike, so they stay aligned.
 */
#include "ai/runtime/rooms/EnvironmentRoomController.h"

#include "ai/runtime/navigation/assets/GroundLoader.h"
#include "ai/runtime/navigation/supports/EngineNavigationMesh.h"
#include "ai/runtime/rooms/RoomManager.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "base/types/MathCodecs.h"
#include "engine/assets/TextAsset.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/terrain/Terrain.h"

namespace Quillon {

namespace {

/// A scene's baked mesh counts when some of it lies this near to the world's origin.
constexpr float ENGINE_MESH_SEARCH_RADIUS = 1000.0f;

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

void EnvironmentRoomController::OnEnvironmentFound(Environment& environment)
{
    // With relative set, an object at (100, 0, 50) and an origin of (-5, 0, -5) put the smallest
    // corner at (95, 0, 45). Without it the corner stays at (-5, 0, -5).
    const Vector3 offset = relative ? GetTransform().Position() : Math::ZERO;
    room = New<EnvironmentRoom>(origin + offset, size, &environment);
    room->roomName = roomName;

    // A baked mesh rules out all of LoadGround, so the terrain, logic layers and occluder are left
    // unset as well.
    if (NavMesh::SamplePosition(Math::ZERO, ENGINE_MESH_SEARCH_RADIUS)) {
        room->AddNavigationSupport(New<EngineNavigationMesh>(std::string(EngineNavigationMesh::NAME)));
    } else {
        LoadGround(offset);
    }
    // AddRoom passes on the occluder and joins the supports to the graphs at once, so whatever it
    // needs must be in the room by now.
    environment.roomManager->AddRoom(room);
}

void EnvironmentRoomController::LoadGround(Vector3 offset)
{
    room->terrainReference = terrainReference;
    // The headers set the count here, while the payloads set it for the logic layers below.
    for (int index = 0; index < Count(navmeshHeader); ++index) {
        room->AddNavigationSupport(GroundLoader::LoadNavigationSupport(*navmeshHeader[index], *At(navmeshData, index),
                                                                       room->environment, offset));
    }
    for (int index = 0; index < Count(logicLayersData); ++index) {
        // An empty slot skips its layer but keeps its index, so later payloads still meet their
        // own headers.
        if (const Ref<TextAsset>& data = logicLayersData[index]) {
            room->AddLogicLayer(GroundLoader::LoadLogicLayer(*At(logicLayersHeader, index), *data, offset));
        }
    }
    if (!occludersMaps.empty()) {
        room->occluder = GroundLoader::LoadOccluder(*At(occludersMapsHeader, 0), *occludersMaps.front(), offset);
    }
}

} // namespace Quillon
