#pragma once

#include "engine/render/Screen.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "support/engine/GraphicsTest.h"
#include "support/engine/TestContent.h"

namespace Testing {

/// A screen of 100 by 100 pixels, on which a camera at z = -10 shows x and y from -5 to 5.
class StageTest : public GraphicsTest
{
protected:
    StageTest()
    {
        MountEngineContent();
        Global<Screen>().SetNativeSize({100, 100});
    }

    static Camera& AddCamera()
    {
        Camera& added = SceneObject::Create("Camera").AddComponent<Camera>();
        added.isOrthographic = true;
        added.GetTransform().SetPosition({0, 0, -10});
        return added;
    }

    /// A square that faces the camera.
    static MeshRenderer& AddSquare(std::string_view shader, Color color, Vector3 position, float side = 2)
    {
        SceneObject& object = SceneObject::Create("Square");
        object.transform.SetPosition(position);
        const auto corner = [&](Vector2 uv) {
            return Vertex{.position = {(uv - 0.5f) * side, 0}, .uv = uv, .normal = Math::BACK};
        };
        Mesh& mesh = object.AddComponent<MeshFilter>().OwnMesh();
        mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));

        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.sharedMaterial = Material::WithShader(shader);
        renderer.sharedMaterial->SetColor("_Color", color);
        return renderer;
    }

    /// Draws a frame, and gives the pixel at a place of the world.
    Pixel PixelAt(float x, float y)
    {
        const Vector3 point = camera.WorldToScreenPoint({x, y, 0});
        return DrawFrame().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Camera& camera = AddCamera();
};

} // namespace Testing
