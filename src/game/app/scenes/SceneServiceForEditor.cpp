/*
 * Puts bundle scenes through two sets, requested and loaded, that Update empties one step at a
 * time, and leaves other scenes to the base class.
 */
#include "game/app/scenes/SceneServiceForEditor.h"

#include "engine/scene/Scenes.h"
#include "game/bundles/Bundles.h"
#include "game/data/application/SceneModel.h"

namespace Halberd {

void SceneServiceForEditor::Update()
{
    Super::Update();
    // Reporting goes first. With the loops swapped, a scene would be loaded and reported in the
    // same update.
    for (const std::string& name : std::exchange(_loadedScenes, {})) {
        OnSceneLoaded(name);
    }
    for (const std::string& name : std::exchange(_requestedScenes, {})) {
        Global<Scenes>().LoadNow(name);
        _sceneModel->UpdateSceneProgress(name, 1);
        _loadedScenes.Add(name);
    }
}

void SceneServiceForEditor::LoadScene(const std::string& name)
{
    // These scenes are not in the base class's _loadings, so repeated requests have to be caught
    // here.
    if (_requestedScenes.Contains(name) || _loadedScenes.Contains(name)) {
        return;
    }
    if (!Bundles::Instance().ContainsScene(name)) {
        Super::LoadScene(name);
        return;
    }
    _sceneModel->LoadScene(name);
    _requestedScenes.Add(name);
}

} // namespace Halberd
