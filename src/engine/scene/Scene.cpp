/*
 * Finds objects by path among a scene's roots, and empties the scene when it closes.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

SceneObject* Scene::Find(std::string_view path) const
{
    return FindAmong(_roots, path);
}

void Scene::DestroyObjects()
{
    // Destroy hooks may add roots. One whose destruction is already under way stays listed until that returns.
    std::vector<Ref<SceneObject>> roots;
    // Passes repeat until one leaves the list as it found it.
    while (roots != _roots) {
        roots = _roots;
        for (const Ref<SceneObject>& root : roots) {
            // An earlier root's hooks may have destroyed this one or moved it to another scene.
            if (root->GetScene() == this) {
                root->DestroyNow();
            }
        }
    }
}

void Scene::Close()
{
    // Destroy hooks run while the scene still counts as loaded and has not expired.
    DestroyObjects();
    _isLoaded = false;
    Expire();
}

SceneObject* FindAmong(const std::vector<Ref<SceneObject>>& roots, std::string_view path)
{
    const std::string_view rootName = path.substr(0, path.find('/'));
    // The min covers a path without a slash: "Hub" leaves an empty rest, which finds the root
    // itself.
    const std::string_view rest = path.substr(std::min(path.size(), rootName.size() + 1));
    for (const Ref<SceneObject>& root : roots) {
        // When roots share a name, the next is tried if the rest is not found under this one.
        if (SceneObject* found = root->Name() == rootName ? root->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine
