/*
 * Turns a model's object tree into one whose renderers name mesh files, and hands back plans of
 * the shapes that go into each mesh. AssembleModel starts an Assembler at the root; AssembleMesh
 * and Gather then call each other down the tree, Gather collecting shapes for the current mesh and
 * AssembleMesh opening a new one at a child with its own renderer. A plan is added after
 * everything below its owner has been gathered, so inner meshes come first and the root's comes
 * last. The tree is changed in place.
 */
#include "content-tool/scenes/ModelAssembly.h"

#include "base/containers/Lists.h"
#include "base/types/MathCodecs.h"
#include "content-tool/models/Shape.h"
#include "content-tool/pipeline/SourceFile.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

constexpr const char* MESH_FILTER = "MeshFilter";
constexpr const char* RIGID_RENDERER = "MeshRenderer";
constexpr const char* SKINNED_RENDERER = "SkinnedMeshRenderer";
constexpr const char* DEFAULT_MATERIAL = "Materials/Lit";

YamlNode* FindComponent(AuthoredObject& object, std::string_view key)
{
    return FindFirst(object.components, [key](const YamlNode& component) { return component.key == key; });
}

/// Gives a field its value unless the author has, and adds the component if need be.
void SetDefault(AuthoredObject& object, const char* componentKey, YamlNode field)
{
    YamlNode* component = FindComponent(object, componentKey);
    if (!component) {
        component = &object.components.emplace_back(
            YamlNode{.kind = YamlNode::Kind::MAP, .key = componentKey, .location = object.fields.location});
    }
    // A value from the author or a template wins. The added field takes the component's location,
    // so that a mistake in it is still reported at a real line.
    if (!component->Find(field.key)) {
        field.location = component->location;
        component->children.push_back(std::move(field));
    }
}

YamlNode TextNode(std::string key, std::string text)
{
    // Quoted, so that RebaseReferences leaves the text alone even if it begins with a slash.
    return {.key = std::move(key), .text = std::move(text), .isQuoted = true};
}

template <class T>
T FieldOr(const AuthoredObject& object, std::string_view name, T fallback)
{
    const YamlNode* field = object.fields.Find(name);
    return field ? SourceFile::Read<T>(*field) : fallback;
}

Matrix4 LocalMatrix(const AuthoredObject& object)
{
    // A part that the author left out counts as no offset, no rotation or a scale of one.
    return Math::Compose(FieldOr(object, "position", Math::ZERO), FieldOr(object, "rotation", Math::IDENTITY),
                         FieldOr(object, "scale", Math::ONE));
}

class Assembler
{
public:
    explicit Assembler(std::string stem) : _stem(std::move(stem)) {}

    void AssembleMesh(AuthoredObject& owner, bool isRoot)
    {
        // A skinned renderer must be on the owner before gathering begins, as it decides both the
        // space of the shapes and whether bones are listed.
        Gathering mesh{.isSkinned = FindComponent(owner, SKINNED_RENDERER) != nullptr};
        Gather(mesh, owner, Matrix4(), ".");
        // An owner without shapes keeps its components as written and uses up no number, though
        // Gather has already made the meshes of renderers below it.
        if (mesh.shapes.empty()) {
            return;
        }

        // Since plans grow from the inside out, the first inner mesh of "Props/Cart" is
        // "Props/Cart-1" and the next "Props/Cart-2", while the root's is plain "Props/Cart".
        const std::string path = isRoot ? _stem : fmt::format("{}-{}", _stem, plans.size() + 1);
        SetDefault(owner, mesh.isSkinned ? SKINNED_RENDERER : MESH_FILTER, TextNode("mesh", path));
        SetDefault(owner, mesh.isSkinned ? SKINNED_RENDERER : RIGID_RENDERER, TextNode("material", DEFAULT_MATERIAL));
        if (mesh.isSkinned) {
            YamlNode bones{.kind = YamlNode::Kind::LIST, .key = "bones"};
            for (const std::string& bone : mesh.bonePaths) {
                bones.children.push_back(TextNode("", bone));
            }
            SetDefault(owner, SKINNED_RENDERER, std::move(bones));
        }
        plans.push_back({path, std::move(mesh.shapes)});
    }

    std::vector<MeshPlan> plans;

private:
    struct Gathering
    {
        bool isSkinned = false;
        std::vector<MeshPlan::PlacedShape> shapes;
        std::vector<std::string> bonePaths;
    };

    /// `objectToMesh` and `path` lead from the object that owns the mesh.
    void Gather(Gathering& mesh, AuthoredObject& object, const Matrix4& objectToMesh, const std::string& path)
    {
        TakeShapes(mesh, object, objectToMesh, path);

        std::vector<AuthoredObject> kept;
        for (AuthoredObject& child : object.children) {
            const size_t shapesBefore = mesh.shapes.size();
            if (FindComponent(child, RIGID_RENDERER) || FindComponent(child, SKINNED_RENDERER)) {
                // The new mesh lies in the child's own space, so the child's position, rotation
                // and scale stay out of the matrix.
                AssembleMesh(child, false);
            } else {
                // The same name that the stored form will have: a "name" field if there is one,
                // else the key without its "#2".
                const std::string name = FieldOr(child, "name", child.key.substr(0, child.key.find('#')));
                Gather(mesh, child, objectToMesh * LocalMatrix(child), path + "/" + name);
            }
            // An object that only carried shapes is dropped once they are merged. Under a skinned
            // mesh it stays, because the renderer finds its bones by path, and so does an object
            // that never had shapes.
            const bool wasMerged = !mesh.isSkinned && mesh.shapes.size() > shapesBefore;
            if (!wasMerged || !child.components.empty() || !child.children.empty()) {
                kept.push_back(std::move(child));
            }
        }
        object.children = std::move(kept);
    }

    static void TakeShapes(Gathering& mesh, AuthoredObject& object, const Matrix4& objectToMesh,
                           const std::string& path)
    {
        // Copied out first, since the next line erases them from the object.
        const std::vector<YamlNode> shapes = Filter(object.components, IsShape);
        std::erase_if(object.components, IsShape);
        const int bone = mesh.isSkinned && !shapes.empty() ? AddBone(mesh, object, path) : 0;
        for (const YamlNode& shape : shapes) {
            // Shapes of a skinned mesh stay in their bone's space; those of a rigid one are placed
            // in the owner's.
            mesh.shapes.push_back({shape, mesh.isSkinned ? Matrix4() : objectToMesh, bone});
        }
    }

    static int AddBone(Gathering& mesh, const AuthoredObject& object, const std::string& path)
    {
        // Siblings "Arm" and "Arm#2" both give "./Arm", which could not tell the renderer which
        // one is meant.
        if (!AddUnique(mesh.bonePaths, path)) {
            object.fields.Fail(fmt::format("two bones are both '{}'", path));
        }
        // Checked after adding, so exactly MAX_BONES bones are still allowed.
        if (Count(mesh.bonePaths) > SkinnedMeshRenderer::MAX_BONES) {
            object.fields.Fail(fmt::format("at most {} bones can have shapes", SkinnedMeshRenderer::MAX_BONES));
        }
        return Count(mesh.bonePaths) - 1;
    }

    std::string _stem;
};

} // namespace

std::vector<MeshPlan> AssembleModel(AuthoredObject& root, std::string_view modelPath)
{
    Assembler assembler(std::string(modelPath.substr(0, modelPath.rfind(MODEL_SUFFIX))));
    assembler.AssembleMesh(root, true);
    return std::move(assembler.plans);
}

} // namespace ContentTool
