#pragma once

#include "ai/runtime/rooms/EnvironmentRoom.h"
#include "ai/runtime/world/AbstractEnvironmentClient.h"

namespace Engine {
class TextAsset;
}

namespace Quillon {

/// Declares one room of the world of its scene layer, as soon as it has started and that world exists. The room stays
/// in the world after this is destroyed.
class EnvironmentRoomController final : public AbstractEnvironmentClient
{
    DECLARE_TYPE(EnvironmentRoomController, AbstractEnvironmentClient);

public:
    std::string roomName;

    /// Has the origin and the positions in the assets count from this object's position.
    bool relative = true;

    /// The smallest corner of the room's box.
    Vector3 origin;
    Vector3 size = Math::ONE;
    Handle<Terrain> terrainReference;

    // Headers and their payloads, paired by index. Only the first occluder is used.
    std::vector<Ref<TextAsset>> navmeshHeader;
    std::vector<Ref<TextAsset>> navmeshData;
    std::vector<Ref<TextAsset>> logicLayersHeader;
    std::vector<Ref<TextAsset>> logicLayersData;
    std::vector<Ref<TextAsset>> occludersMapsHeader;
    std::vector<Ref<TextAsset>> occludersMaps;

    /// Empty until the room has been made.
    Ref<EnvironmentRoom> room;

    static void Describe(TypeBuilder<EnvironmentRoomController>& type);

private:
    void OnStart() override { FindEnvironment(); }
    void OnEnvironmentFound(Environment& environment) override;

    void LoadGround(Vector3 offset);
};

} // namespace Quillon
