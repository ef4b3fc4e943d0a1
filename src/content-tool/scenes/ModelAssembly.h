#pragma once

#include "base/math/Vector.h"
#include "content-tool/scenes/AuthoredObject.h"

namespace ContentTool {

constexpr const char* MODEL_SUFFIX = ".model.yaml";

/// The shapes that make up one mesh of a model.
struct MeshPlan
{
    struct PlacedShape
    {
        YamlNode fields;
        Matrix4 objectToMesh;
        int bone = 0;
    };

    /// Without an extension.
    std::string path;
    std::vector<PlacedShape> shapes;
};

/// Turns the objects of the model at `modelPath` into ordinary ones: their shapes are taken out, and renderers refer to
/// the meshes that those will make. The root starts a mesh, and so does every object with a renderer of its own.
std::vector<MeshPlan> AssembleModel(AuthoredObject& root, std::string_view modelPath);

} // namespace ContentTool
