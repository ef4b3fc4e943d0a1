/*
 * Expands a model, builds a mesh from each plan by adding its shapes, and writes the meshes beside
 * the template that refers to them.
 */
#include "content-tool/scenes/ModelCompiler.h"

#include "content-tool/models/Shape.h"
#include "content-tool/scenes/ObjectExpander.h"
#include "content-tool/scenes/SceneCompilers.h"

namespace ContentTool {

void ModelCompiler::Compile(SourceFile& source) const
{
    ObjectExpander expander(source);
    const AuthoredObject root = expander.Expand();
    // Filled by Expand, so it has to run first.
    for (const MeshPlan& plan : expander.Meshes()) {
        Mesh mesh;
        for (const MeshPlan::PlacedShape& shape : plan.shapes) {
            AddShape(mesh, shape.fields, shape.objectToMesh, shape.bone);
        }
        source.WriteAt(plan.path + ".mesh", mesh.Write());
    }
    source.Write("template", root.StoredForm().ToJson().ToText());
}

void ModelCompiler::CheckClasses(SourceFile& source) const
{
    // Expansion takes the shapes out, so what remains can be checked like a template.
    TemplateCompiler().CheckClasses(source);
}

} // namespace ContentTool
