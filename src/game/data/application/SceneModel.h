#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "framework/core/IModel.h"

namespace Engine {
class Scene;
}

namespace Halberd {

/// The scenes that are loaded. It only keeps the books: the scene service loads, and is the only writer.
class SceneModel final : public Object, public IModel
{
    DECLARE_TYPE(SceneModel, Object);

public:
    const OrderedMap<std::string, Handle<Scene>>& LoadedScenes() const { return _scenes; }
    std::vector<std::string> LoadedSceneNames() const { return _scenes.Keys(); }
    bool HasScene(std::string_view name) const { return _scenes.Contains(name); }

    void LoadScene(const std::string& name) { sceneLoadStarted.Execute(name); }
    void UpdateSceneProgress(const std::string& name, float progress)
    {
        sceneLoadingProgressChanged.Execute(name, progress);
    }

    /// A second scene of one name is an error, and the first stays. It is announced all the same.
    void SceneLoaded(Scene& scene);

    /// Announces the name even if no such scene was loaded.
    void UnloadScene(std::string name);

    /// The active scene's name stays.
    void Reset() override;

    std::string activeSceneName;
    uint32_t loadingSceneCount = 0;
    int unloadingSceneCount = 0;

    Signal<const std::string&> sceneLoadStarted;
    Signal<const std::string&> sceneLoadCompleted;
    Signal<const std::string&> sceneUnloaded;
    Signal<const std::string&, float> sceneLoadingProgressChanged;

private:
    OrderedMap<std::string, Handle<Scene>> _scenes;
};

} // namespace Halberd
