#pragma once

#include "ai/runtime/controllers/FrameRateControllers.h"

namespace Engine {
class Template;
class Terrain;
} // namespace Engine

namespace Quillon {

/// Fills a scene with copies of a template: all at once, or in batches for as long as the frame rate holds.
class SceneObjectFactoryController final : public Component
{
    DECLARE_TYPE(SceneObjectFactoryController, Component);

public:
    Ref<Template> factoryItem;
    int numItem = 0;
    bool creationAtStart = true;

    int targetFPS = 60;
    int numItemPerFrame = 1;
    /// The frames to wait after each batch.
    int skipFrame = 0;

    /// Scatters the copies by up to randomSize along x and z, round the factory's position plus randomOffset.
    bool randomPosition = true;
    float randomSize = 20.0f;
    Vector3 randomOffset;

    static void Describe(TypeBuilder<SceneObjectFactoryController>& type);

    /// A child of the factory, which stands on the scene's terrain if there is one.
    SceneObject& CreateObject();

private:
    void OnStart() override;
    void OnUpdate() override;

    void CreateBatch();

    Handle<Terrain> _terrain;
    FrameRateWindow _window;
    float _fps = 30.0f;
    int _numcreatedItem = 0;
    int _skipFrame = 0;
};

} // namespace Quillon
