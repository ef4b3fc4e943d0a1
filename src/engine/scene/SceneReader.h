#pragma once

#include "engine/assets/ContentReader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Builds the objects of a stored scene or template, outside every scene. A scene is {"objects": [object, ...]} and a
/// template is one object:
///
///     {"name": "Door", "position": [0, 1, 0], ...any other field of SceneObject,
///      "components": [{"$type": "Hinge", "frame": "../Frame", ...its other fields}],
///      "children": [object, ...]}
///
/// A Handle is a path from the component's own object ("." is that object). With a leading slash it begins at the
/// template's root, or at the scene's roots. It gives the object or its first component that fits the field, or with
/// ":Class" or ":Class#2" at the end the first or second of that class.
///
/// A faulty object or component is noted as a problem, and reading goes on with the next.
class SceneReader : public ContentReader
{
public:
    std::vector<Ref<SceneObject>> ReadScene(const Json& document);
    Ref<SceneObject> ReadTemplate(const Json& document);

    const std::vector<JsonPathError>& Problems() const { return _problems; }
    void LogProblems(std::string_view assetPath) const;

protected:
    void ReadHandle(const ReferenceType& type, void* reference, const Json& json) override;
    bool IsStructuralKey(DescribedValue target, std::string_view key) const override;

private:
    /// Fields are read only when every object exists, so that references may point anywhere.
    struct PendingComponent
    {
        Component& component;
        const Json& json;
        std::string place;
    };

    void ReadObject(SceneObject& object, const Json& json, const std::string& place);
    void ReadPendingComponents();
    void ForEachItem(const Json& json, std::string_view key, const std::string& place,
                     FunctionRef<void(const Json& item, const std::string& itemPlace)> read);
    void NoteProblems(const std::string& place, FunctionRef<void()> read);
    SceneObject& FindObject(std::string_view path) const;

    std::vector<Ref<SceneObject>> _roots;
    bool _isTemplate = false;
    std::vector<PendingComponent> _pending;
    SceneObject* _current = nullptr;
    std::vector<JsonPathError> _problems;
};

} // namespace Engine
