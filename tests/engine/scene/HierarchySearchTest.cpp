#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class HierarchySearchTest : public Testing::EngineTest
{
protected:
    /// bone > (arm > (hidden, off > bone), bone), hand: the name of the root twice beneath it, the first deeper than
    /// the second, under an inactive object.
    HierarchySearchTest()
    {
        SceneObject& arm = SceneObject::Create("arm", &root);
        SceneObject::Create("hidden", &arm);
        SceneObject& off = SceneObject::Create("off", &arm);
        off.SetActive(false);
        deepBone = &SceneObject::Create("bone", &off);
        SceneObject::Create("bone", &arm);
        SceneObject::Create("hand", &root);
    }

    SceneObject& root = SceneObject::Create("bone");
    SceneObject* deepBone = nullptr;
};

TEST_F(HierarchySearchTest, ADescendantIsTheFirstOfItsNameDepthFirstCountingInactiveObjectsButNotItself)
{
    EXPECT_EQ(root.FindDescendant("bone"), deepBone);
    EXPECT_EQ(root.FindDescendant("nothing"), nullptr);
    EXPECT_EQ(deepBone->FindDescendant("bone"), nullptr);
    for (const std::string_view name : {"arm", "hidden", "off", "bone", "hand", "nothing", ""}) {
        const auto named = [&](SceneObject& object) { return &object != &root && object.Name() == name; };
        EXPECT_EQ(root.FindDescendant(name), root.FindFirst(named, Inactive::INCLUDE)) << name;
    }
}

} // namespace
} // namespace Engine
