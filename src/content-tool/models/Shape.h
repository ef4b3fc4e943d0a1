#pragma once

#include "content-tool/source/YamlNode.h"
#include "engine/render/meshes/Mesh.h"

namespace ContentTool {

/// True for a key such as "Box" or "Cylinder#barrel".
bool IsShape(const YamlNode& component);

/// Adds the flat-shaded faces of an authored shape to a mesh. `objectToMesh` places the object that has the shape.
void AddShape(Mesh& mesh, const YamlNode& shape, const Matrix4& objectToMesh, int bone);

} // namespace ContentTool
