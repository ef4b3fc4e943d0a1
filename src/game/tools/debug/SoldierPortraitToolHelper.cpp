/*
 * Gathers the cameras of the component's scene once, at start, then on each update lets the first
 * active one decide which guide is shown.
 */
#include "game/tools/debug/SoldierPortraitToolHelper.h"

#include "engine/render/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void SoldierPortraitToolHelper::Describe(TypeBuilder<SoldierPortraitToolHelper>& type)
{
    type.Field("smallPortraitHelperRoot", &Self::_smallPortraitHelperRoot).Required();
    type.Field("tokenHelperRoot", &Self::_tokenHelperRoot).Required();
}

// The scene's cameras, those turned off included: the one in use is picked anew every frame.
void SoldierPortraitToolHelper::OnStart()
{
    // Both guides stay hidden until an update finds an active camera.
    _smallPortraitHelperRoot->SetActive(false);
    _tokenHelperRoot->SetActive(false);
    for (const Ref<SceneObject>& root : Owner().GetScene()->Roots()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>(Inactive::INCLUDE)) {
            _cameras.emplace_back(camera);
        }
    }
}

void SoldierPortraitToolHelper::OnUpdate()
{
    // The gathered order decides between several active cameras, and an empty handle is skipped.
    // With no active camera, the guides stay as the last one left them.
    for (const Handle<Camera>& camera : _cameras) {
        if (camera && camera->IsActiveAndEnabled()) {
            const std::string& name = camera->Owner().Name();
            // Each guide is set on its own: a name that holds neither word hides both.
            _smallPortraitHelperRoot->SetActive(name.find(SMALL_PORTRAIT) != std::string::npos);
            _tokenHelperRoot->SetActive(name.find(TOKEN) != std::string::npos);
            return;
        }
    }
}

} // namespace Halberd
