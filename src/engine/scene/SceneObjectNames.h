#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneObject;

/// Every scene object by its name, as Global<SceneObjectNames>(), so that a search for a name looks at the objects of
/// that name alone and not at all of a scene. An object files itself when it is made, moves when it is renamed and
/// leaves as it dies, so what the index holds is alive; in a scene or not, active or not.
class SceneObjectNames
{
public:
    /// In no order. Good until an object of this name is made, renamed or dies.
    const std::vector<SceneObject*>& Named(std::string_view name) const;

private:
    friend class SceneObject;

    /// Under the object's name.
    void Add(SceneObject& object);
    /// From under the object's name.
    void Remove(SceneObject& object);

    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    /// Only names that some object has: a list of rows, each named after its line, names thousands once each.
    std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> _byName;
};

} // namespace Engine
