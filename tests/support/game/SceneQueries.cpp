/*
 * Finds scene objects by scene name and path; both other queries go through the one lookup, null
 * when the scene isn't found.
 */
#include "support/game/SceneQueries.h"

#include "base/object/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Testing {

using namespace Engine;

SceneObject* Find(std::string_view scene, std::string_view path)
{
    Scene* found = Global<Scenes>().Find(scene);
    return found ? found->Find(path) : nullptr;
}

bool IsShown(std::string_view scene, std::string_view path)
{
    SceneObject* object = Find(scene, path);
    // A missing object counts as not shown, so false doesn't prove that it exists.
    return object && object->IsActiveInHierarchy();
}

std::string TextOf(std::string_view scene, std::string_view path)
{
    return Find(scene, path)->RequireComponent<Halberd::CustomText>().GetText();
}

} // namespace Testing
