/*
 * Resolves a path such as "Title" to "RewardScreen/Title" in the result's scene, which must be
 * loaded already; the checks of visibility and text go through the same lookup, which names a
 * missing path.
 */
#include "support/game/RewardScreenObjects.h"

#include "engine/scene/Scenes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Testing::RewardScreenObjects {

Engine::SceneObject& Object(std::string_view path)
{
    Engine::SceneObject* found =
        Base::Global<Engine::Scenes>().Find("RewardScreen_2D")->Find(fmt::format("RewardScreen/{}", path));
    EXPECT_TRUE(found) << path;
    return *found;
}

bool IsShown(std::string_view path)
{
    return Object(path).IsActiveInHierarchy();
}

Halberd::CustomText& Text(std::string_view path)
{
    return Object(path).RequireComponent<Halberd::CustomText>();
}

} // namespace Testing::RewardScreenObjects
