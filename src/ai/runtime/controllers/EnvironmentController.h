#pragma once

#include "ai/runtime/world/Environment.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextAsset;
}

namespace Quillon {

/// Makes the AI world of its object's layer when it is created, drives it, and disposes it when it is destroyed.
class EnvironmentController final : public Component
{
    DECLARE_TYPE(EnvironmentController, Component);

public:
    /// Names, in the order by which agents count them.
    std::vector<std::string> jobs;
    std::vector<std::string> teams;

    /// The first extent of the sensors' octrees.
    int initialSize = 64;
    /// Ticks a second.
    int frequency = 30;
    float timeScale = 1.0f;
    /// The fixed steps that pass before the first tick.
    int skippedFrame = 10;
    /// Two access points join their rooms when their squared distance is below this.
    float roomAccessDistance = 1.0f;
    Handle<Terrain> terrainReference;

    // Headers and their payloads, paired by index. Only the first occluder is used. A header whose name another living
    // world has read is left out.
    std::vector<Ref<TextAsset>> occludersMapsHeader;
    std::vector<Ref<TextAsset>> occludersMaps;
    std::vector<Ref<TextAsset>> logicLayersHeader;
    std::vector<Ref<TextAsset>> logicLayersData;
    std::vector<Ref<TextAsset>> navmeshHeader;
    std::vector<Ref<TextAsset>> navmeshData;

    /// Empty until the component has been created.
    Ref<Environment> environment;

    static void Describe(TypeBuilder<EnvironmentController>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void LoadNavigationSupports();
    void LoadLogicLayers();
};

} // namespace Quillon
