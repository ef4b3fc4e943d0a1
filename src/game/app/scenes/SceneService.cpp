/*
 * Starts scene loads and unloads in the engine and mirrors their course in the scene model.
 * Running operations are kept by name in _loadings and _unloadings, and requests that cross them
 * in two sets of waiting names. When an operation completes, its handler updates the counts and
 * the model first and then acts on a waiting request. The scene that should be active is
 * remembered by name, so it may be asked for before it is loaded.
 */
#include "game/app/scenes/SceneService.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/Scenes.h"
#include "game/data/application/SceneModel.h"

namespace Halberd {

SceneService::SceneService() : _sceneModel(GetModel<SceneModel>()) {}

void SceneService::LoadSceneCommandHandler(const LoadSceneCommand& command)
{
    for (const std::string& name : command.sceneNames) {
        // Drops a waiting unload. For load, unload, load of one scene during its first load, the
        // second request parks the name, the third takes it out, and the scene stays.
        _loadingSceneToUnload.Remove(name);
        if (!_sceneModel->HasScene(name) && !_loadings.Contains(name)) {
            LoadScene(name);
        } else if (_unloadings.Contains(name)) {
            _unloadingSceneToLoad.Add(name);
        }
    }
}

void SceneService::UnloadSceneCommandHandler(const UnloadSceneCommand& command)
{
    for (const std::string& name : command.sceneNames) {
        _unloadingSceneToLoad.Remove(name);
        if (_sceneModel->HasScene(name) && !_unloadings.Contains(name)) {
            UnloadScene(name);
        } else if (_loadings.Contains(name)) {
            // The running load is left to finish, and OnSceneLoaded then unloads the scene instead
            // of activating it.
            _loadingSceneToUnload.Add(name);
        }
    }
}

void SceneService::SetActiveSceneCommandHandler(const SetActiveSceneCommand& command)
{
    _sceneModel->activeSceneName = command.sceneName;
    ActivateIfWanted(command.sceneName);
}

void SceneService::Update()
{
    // Goes over a copy, so _loadings may change while the model reports progress without breaking
    // the loop.
    for (const auto& [name, operation] : OrderedMap(_loadings)) {
        _sceneModel->UpdateSceneProgress(name, operation->Progress());
    }
    UpdateCounts();
}

void SceneService::LoadScene(const std::string& name)
{
    _sceneModel->LoadScene(name);
    const Ref<SceneOperation> operation = Global<Scenes>().Load(name);
    if (!operation) {
        LiveLogger::LogError("Error while loading scene " + name);
        return;
    }
    _loadings.Set(name, operation);
    operation->completed.Add({this, [this, name] { OnSceneLoaded(name); }});
}

void SceneService::OnSceneLoaded(const std::string& name)
{
    _loadings.Remove(name);
    UpdateCounts();
    // Taken out before the early return below, so that an old wish cannot unload a later load of
    // the same scene.
    const bool isUnwanted = _loadingSceneToUnload.Remove(name);

    // A soft restart goes to the engine directly, and may have taken the scene away already.
    Scene* scene = Global<Scenes>().Find(name);
    if (!scene) {
        return;
    }
    _sceneModel->SceneLoaded(*scene);
    if (isUnwanted) {
        UnloadScene(name);
    } else {
        ActivateIfWanted(name);
    }
}

void SceneService::UnloadScene(const std::string& name)
{
    const Ref<SceneOperation> operation = Global<Scenes>().Unload(name);
    // With no operation to wait for, the unload counts as done at once, so the model drops the
    // scene and a waiting load still starts.
    if (!operation) {
        OnSceneUnloaded(name);
        return;
    }
    _unloadings.Add(name);
    UpdateCounts();
    operation->completed.Add({this, [this, name] { OnSceneUnloaded(name); }});
}

void SceneService::OnSceneUnloaded(const std::string& name)
{
    _unloadings.Remove(name);
    // The counts come before the model's signal, since MemoryService reads the unloading count
    // when it hears of the unload.
    UpdateCounts();
    _sceneModel->UnloadScene(name);
    if (_unloadingSceneToLoad.Remove(name)) {
        LoadScene(name);
    }
}

void SceneService::ActivateIfWanted(const std::string& name)
{
    // Called both on the request and after a load, so whichever comes last activates the scene.
    const Handle<Scene> scene = _sceneModel->LoadedScenes().GetOr(name, nullptr);
    if (scene && name == _sceneModel->activeSceneName) {
        Global<Scenes>().SetActive(*scene);
    }
}

void SceneService::UpdateCounts()
{
    _sceneModel->loadingSceneCount = static_cast<uint32_t>(_loadings.Size());
    _sceneModel->unloadingSceneCount = _unloadings.Size();
}

} // namespace Halberd
