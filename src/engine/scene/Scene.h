#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A named set of root objects that are loaded and unloaded together. It exists from the request to load it, and its
/// handles test false once it is unloaded.
class Scene final : public Object
{
    DECLARE_TYPE(Scene, Object);

public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// True from just before the creation hooks of its objects.
    bool IsLoaded() const { return _isLoaded; }
    const std::vector<Ref<SceneObject>>& Roots() const { return _roots; }

    /// Follows a path that begins with a root's name. Inactive objects count.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class Scenes;

    void DestroyObjects();
    void Close();

    std::string _name;
    std::vector<Ref<SceneObject>> _roots;
    bool _isLoaded = false;
};

/// Follows a path that begins with the name of one of `roots`.
SceneObject* FindAmong(const std::vector<Ref<SceneObject>>& roots, std::string_view path);

} // namespace Engine
