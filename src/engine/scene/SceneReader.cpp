/*
 * Turns a parsed scene or template into objects in two passes. The first makes the objects, reads
 * their own fields and attaches their components, which wait in _pending with their fields unread.
 * The second reads those fields, when a path in them can already reach objects that come later in
 * the document. _roots holds the tree meanwhile and goes to the caller at the end. Failures are
 * gathered in _problems, which is not cleared between reads.
 */
#include "engine/scene/SceneReader.h"

#include "base/log/Console.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneAssembly.h"

#include <charconv>
#include <fmt/format.h>

namespace Engine {
namespace {

/// `selector` is empty, "Class" or "Class#2".
Object& SelectTarget(SceneObject& object, const ReferenceType& type, std::string_view selector)
{
    if (selector.empty() && type.Accepts(object)) {
        return object;
    }

    // "Hinge#2" gives the class "Hinge" and the ordinal 2. The ordinal stays 1 when there is no
    // '#' or no number can be read after it.
    const std::string_view className = selector.substr(0, selector.find('#'));
    int ordinal = 1;
    if (className != selector) {
        std::from_chars(selector.begin() + className.size() + 1, selector.end(), ordinal);
    }
    for (const Ref<Component>& component : object.Components()) {
        const bool isNamed = className.empty() || component->TypeName() == className;
        // Only a component that passes both tests counts down, so "Hinge#2" passes over other
        // classes between two hinges.
        if (isNamed && type.Accepts(*component) && --ordinal == 0) {
            return *component;
        }
    }
    throw FormatError(fmt::format("'{}' has no {}", object.Path(), selector.empty() ? type.name : selector));
}

} // namespace

std::vector<Ref<SceneObject>> SceneReader::ReadScene(const Json& document)
{
    _isTemplate = false;
    ForEachItem(document, "objects", "", [&](const Json& item, const std::string& place) {
        ReadObject(*_roots.emplace_back(New<SceneObject>()), item, place);
    });
    ReadPendingComponents();
    return std::exchange(_roots, {});
}

Ref<SceneObject> SceneReader::ReadTemplate(const Json& document)
{
    _isTemplate = true;
    ReadObject(*_roots.emplace_back(New<SceneObject>()), document, "");
    ReadPendingComponents();
    return std::exchange(_roots, {}).front();
}

void SceneReader::LogProblems(std::string_view assetPath) const
{
    for (const JsonPathError& problem : _problems) {
        Console::Error(fmt::format("'{}' is faulty at {}", assetPath, problem.what()));
    }
}

void SceneReader::ReadHandle(const ReferenceType& type, void* reference, const Json& json)
{
    if (json.IsNull()) {
        type.Set(reference, nullptr);
        return;
    }
    const std::string_view text = json.AsText();
    const std::string_view path = text.substr(0, text.find(':'));
    // "../Frame:Hinge#2" splits into "../Frame" and "Hinge#2". Without a colon the start would lie
    // past the end, where substr() throws, so it is held to the size and the selector is empty.
    const std::string_view selector = text.substr(std::min(text.size(), path.size() + 1));
    type.Set(reference, &SelectTarget(FindObject(path), type, selector));
}

bool SceneReader::IsStructuralKey(DescribedValue target, std::string_view key) const
{
    // ReadObject() goes through these two lists itself.
    if (target.type == TypeOf<SceneObject>()) {
        return key == "components" || key == "children";
    }
    return ContentReader::IsStructuralKey(target, key);
}

void SceneReader::ReadObject(SceneObject& object, const Json& json, const std::string& place)
{
    // Guarded on its own, so that a bad field does not keep the components and children from being
    // read.
    NoteProblems(place, [&] { ReadFields(object, json); });
    ForEachItem(json, "components", place, [&](const Json& item, const std::string& itemPlace) {
        const TypeInfo& type = ClassNamedBy(item, nullptr);
        if (!type.IsA(TypeOf<Component>())) {
            throw FormatError(fmt::format("{} is not a component", type.Name()));
        }
        // The item is held by reference, so the document has to stay in place until the second
        // pass is over.
        _pending.push_back({object.AddComponent(type.Create<Component>()), item, itemPlace});
    });
    ForEachItem(json, "children", place, [&](const Json& item, const std::string& itemPlace) {
        ReadObject(SceneAssembly::AddChild(object), item, itemPlace);
    });
}

void SceneReader::ReadPendingComponents()
{
    for (const PendingComponent& pending : std::exchange(_pending, {})) {
        _current = &pending.component.Owner();
        NoteProblems(pending.place, [&] { ReadFields(pending.component, pending.json); });
    }
    _current = nullptr;
}

void SceneReader::ForEachItem(const Json& json, std::string_view key, const std::string& place,
                              FunctionRef<void(const Json&, const std::string&)> read)
{
    const Json* list = json.Find(key);
    if (!list) {
        return;
    }
    // The outer guard is for the list itself and the inner one for a single item, so that a bad
    // item does not end the loop. Places nest: the second component of the third root is at
    // "/objects/2/components/1".
    NoteProblems(fmt::format("{}/{}", place, key), [&] {
        for (size_t index = 0; index < list->AsArray().size(); ++index) {
            const std::string itemPlace = fmt::format("{}/{}/{}", place, key, index);
            NoteProblems(itemPlace, [&] { read(list->AsArray()[index], itemPlace); });
        }
    });
}

void SceneReader::NoteProblems(const std::string& place, FunctionRef<void()> read)
{
    try {
        read();
    } catch (const JsonPathError& error) {
        // The error's path starts at the value being read, so the place goes in front to make it
        // start at the document.
        _problems.emplace_back(place + error.Path(), error.Reason());
    } catch (const Error& error) {
        _problems.emplace_back(place, error.what());
    }
}

SceneObject& SceneReader::FindObject(std::string_view path) const
{
    SceneObject* found = nullptr;
    if (!path.starts_with('/')) {
        found = _current->Find(path);
    } else if (_isTemplate) {
        // A template's path leaves out the root's name: "/Frame" is sought from the root, while in
        // a scene "Frame" is sought among the roots.
        found = _roots.front()->Find(path.substr(1));
    } else {
        found = FindAmong(_roots, path.substr(1));
    }
    if (!found) {
        throw FormatError(fmt::format("There is no object '{}' seen from '{}'", path, _current->Path()));
    }
    return *found;
}

} // namespace Engine
