#pragma once

#include "base/object/Event.h"
#include "base/object/Global.h"
#include "engine/scene/Scene.h"

#include <deque>
#include <span>

namespace Engine {

class SceneAsset;

enum class SceneLoadMode
{
    ADDITIVE,
    SINGLE, ///< Unloads every other scene first.
};

/// The loading or unloading of one scene.
class SceneOperation final : public Object
{
public:
    /// 0 to 1.
    float Progress() const { return _progress; }
    bool IsDone() const { return _progress == 1; }

    Handle<Scene> scene;
    Event<> completed;

private:
    friend class Scenes;

    Action _perform;
    int _frames = 0;
    float _progress = 0;
};

/// The scenes of the program, as Global<Scenes>(). Operations complete at the start of a later frame, in the order in
/// which they were asked for.
class Scenes final : public Object
{
public:
    Scenes();
    ~Scenes() override;

    /// Logs an error and gives null when no scene has this name.
    Ref<SceneOperation> Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::ADDITIVE);

    /// Gives null when the scene is not there.
    Ref<SceneOperation> Unload(std::string_view name);
    Ref<SceneOperation> Unload(Scene& scene);

    /// Whether a scene of this name is built in or in a loaded bundle.
    static bool Exists(std::string_view name);

    /// For the entry scene. Throws when no scene has this name.
    Scene& LoadNow(std::string_view name);
    Scene& CreateEmpty(std::string name);

    /// In the order in which they were asked for, those still loading included.
    const std::vector<Ref<Scene>>& All() const { return _scenes; }
    Scene* Find(std::string_view name) const;

    /// The scene that new root objects join: the first loaded one unless another has been chosen.
    Scene& Active() const;

    /// False when the scene is not loaded yet.
    bool SetActive(Scene& scene);

    /// The home of objects that survive every unload. It is not among All().
    Scene& Persistent() const { return *_persistent; }

    // Searches go through the active objects of all scenes, scene by scene and depth first.

    std::vector<SceneObject*> Objects(Inactive inactive = Inactive::SKIP) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;

    /// Those of Objects() that have this name, in its order, at the cost of the objects of that name alone.
    std::vector<SceneObject*> ObjectsNamed(std::string_view name) const;

    /// Those of `objects` that Objects() holds, each once, in its order: a search that knows what it might find looks
    /// at that alone, and finds it as a walk of every object would.
    std::vector<SceneObject*> InWalkOrder(std::span<SceneObject* const> objects) const;

    /// By name, or by a path that may begin at any object; one that begins with a slash begins at a root.
    SceneObject* FindObject(std::string_view path) const;

    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::SKIP) const
    {
        std::vector<T*> found;
        for (SceneObject* object : Objects(inactive)) {
            object->CollectComponents(found);
        }
        return found;
    }

    template <class T>
    T* FindComponent(Inactive inactive = Inactive::SKIP) const
    {
        const std::vector<T*> found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    void AdvanceOperations();
    void DestroyAll();

    /// After the creation hooks of its objects, and before their starts.
    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene&> activeSceneChanged;

    /// How many frames an operation takes at least. More than one imitates a slow device.
    int framesPerOperation = 1;

private:
    Scene& Add(std::string name);
    Ref<SceneOperation> Enqueue(Scene& scene, Action perform);
    void Fill(Scene& scene, const SceneAsset& asset, SceneLoadMode mode);
    void Remove(Scene& scene);
    void ChangeActive(Scene* scene);
    /// Whether Objects() holds it: it and its ancestors are switched on, and its root is in one of these scenes.
    bool IsWalked(const SceneObject& object) const;
    /// Where Objects() walks the scene: the persistent one comes last.
    int PlaceOf(const Scene& scene) const;

    Ref<Scene> _persistent;
    std::vector<Ref<Scene>> _scenes;
    Handle<Scene> _active;
    std::deque<Ref<SceneOperation>> _operations;
};

} // namespace Engine
