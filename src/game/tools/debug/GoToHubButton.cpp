/*
 * Loads the game's scene in single mode and then destroys the parent of the button's object, which
 * takes the button along.
 */
#include "game/tools/debug/GoToHubButton.h"

#include "base/object/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

const char* const GoToHubButton::HUB = SceneHelper::GAME_SCENE_NAME;

void GoToHubButton::Describe(TypeBuilder<GoToHubButton>& type)
{
    type.Method("LoadScene", &Self::LoadScene);
}

void GoToHubButton::LoadScene()
{
    Global<Scenes>().Load(HUB, SceneLoadMode::SINGLE);
    // A button at the root of its scene has no parent, and nothing is destroyed.
    if (SceneObject* parent = Owner().Parent()) {
        parent->Destroy();
    }
}

} // namespace Halberd
