/*
 * Compares the scene searches by name with plain walks over every object, after each of a series
 * of changes to the hierarchy. The walks, WalkedNamed and WalkedFind, keep nothing between calls,
 * so they cannot go stale, while the searches rely on an index that has to follow renames, moves,
 * loads and deaths. The last tests check the sorting into walk order and the index itself.
 */
#include "engine/scene/SceneObjectNames.h"

#include "base/containers/Lists.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

#include <functional>

namespace Engine {
namespace {

/// The searches by name against a walk of every object, as the hierarchy changes in every way it can.
class SceneObjectNamesTest : public Testing::EngineTest
{
protected:
    /// In Test: list > (row, row switched off, box > row), lone switched off > row. In Other: row, box > row. Among the
    /// persistent objects: row. And a row outside every scene.
    SceneObjectNamesTest()
    {
        AddResources({
            {"Scenes/Yard.scene", R"({"objects": [{"name": "row"}, {"name": "box", "children": [{"name": "row"}]}]})"},
            {"Row.template", R"({"name": "row", "children": [{"name": "box"}, {"name": "row"}]})"},
        });
        SceneObject::Create("row", &list);
        SceneObject::Create("row", &list).SetActive(false);
        SceneObject::Create("row", &SceneObject::Create("box", &list));
        SceneObject::Create("row", &lone);
        lone.SetActive(false);

        // Create puts a root object into the active scene, so Other is made active while its rows
        // are made, and Test is made active again afterwards.
        scenes.SetActive(other);
        SceneObject::Create("row");
        SceneObject::Create("row", &SceneObject::Create("box"));
        scenes.SetActive(*scenes.Find("Test"));
        SceneObject::Create("row").MoveToScene(scenes.Persistent());
        outside->SetName("row");
    }

    static std::vector<SceneObject*> WalkedNamed(std::string_view name)
    {
        return Filter(Global<Scenes>().Objects(), [&](const SceneObject* object) { return object->Name() == name; });
    }

    /// As the search went before it had an index: from every object, in the order of the walk.
    static SceneObject* WalkedFind(std::string_view path)
    {
        // For "/box/row" the search is held to root objects, first is "box" and rest is "row".
        const bool isFromRoot = path.starts_with('/');
        path.remove_prefix(isFromRoot ? 1 : 0);
        const std::string_view first = path.substr(0, path.find('/'));
        // A path without a slash, such as "row", has first.size() + 1 = 4 but only 3 characters;
        // substr throws beyond the end, so the position is held to the size.
        const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
        for (SceneObject* start : Global<Scenes>().Objects()) {
            SceneObject* found =
                start->Name() == first && !(isFromRoot && start->Parent()) ? start->Find(rest) : nullptr;
            // An inactive match does not end the search; the walk goes on with the next object
            // that bears the first name.
            if (found && found->IsActiveInHierarchy()) {
                return found;
            }
        }
        return nullptr;
    }

    Scenes& scenes = Global<Scenes>();
    // Members are initialised in the order they are declared: this one needs scenes, and the two
    // objects below go into Test, which is still the active scene.
    Scene& other = scenes.CreateEmpty("Other");
    SceneObject& list = SceneObject::Create("list");
    SceneObject& lone = SceneObject::Create("lone");
    const Ref<SceneObject> outside = New<SceneObject>();
};

TEST_F(SceneObjectNamesTest, ASearchByNameFindsWhatAWalkOfEveryObjectFindsInItsOrder)
{
    // Taken by index now, because the changes below move these objects to other places and scenes.
    SceneObject& row = list.Child(0);
    SceneObject& switchedOff = list.Child(1);
    SceneObject& box = list.Child(2);
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"as made", [] {}},
        {"a box renamed, a row beneath it", [&] { box.SetName("row"); }},
        {"a row renamed", [&] { row.SetName("box"); }},
        {"their names given back",
         [&] {
             box.SetName("box");
             row.SetName("row");
         }},
        {"a row under another parent", [&] { row.SetParent(&box); }},
        {"a subtree into another scene", [&] { box.MoveToScene(other); }},
        {"siblings changing places",
         [&] {
             box.SetSiblingIndex(0);
             row.SetSiblingIndex(0);
         }},
        {"a parent switched off", [&] { list.SetActive(false); }},
        {"one switched on beneath a parent switched off", [&] { switchedOff.SetActive(true); }},
        {"the parent switched on", [&] { list.SetActive(true); }},
        {"another parent switched on", [&] { lone.SetActive(true); }},
        {"a row destroyed at the end of the frame",
         [&] {
             // Destroy takes effect with the frame, so the frame has to run before the searches
             // are compared.
             row.Destroy();
             RunFrames();
         }},
        {"a subtree destroyed at once", [&] { lone.DestroyNow(); }},
        {"a scene loaded", [&] { scenes.LoadNow("Yard"); }},
        {"an instance of a template", [&] { Instantiate(*Resources::Require<Template>("Row"), &list); }},
        {"one from outside every scene joins one", [&] { outside->MoveToScene(*scenes.Find("Yard")); }},
        {"the active scene unloaded",
         [&] {
             scenes.Unload(*scenes.Find("Test"));
             RunFrames();
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        for (const std::string_view name : {"row", "box", "list", "lone", "", "nothing"}) {
            // Comparing the vectors checks the order as well as the set of objects.
            EXPECT_EQ(scenes.ObjectsNamed(name), WalkedNamed(name)) << change << ": " << name;
        }
        for (const std::string_view path : {"box/row", "row", "/row", "/box/row", "list/row", "row/row", "/list/box"}) {
            EXPECT_EQ(scenes.FindObject(path), WalkedFind(path)) << change << ": " << path;
        }
    }
    // Rows must still be left after the Test scene has gone, or the comparisons above could have
    // held between empty results.
    EXPECT_TRUE(WalkedNamed("row").size() > 3) << "a walk with nothing to find proves nothing";
}

TEST_F(SceneObjectNamesTest, ObjectsInTheOrderOfTheWalkAreThoseOfTheWalkEachOnce)
{
    std::vector<SceneObject*> candidates = scenes.Objects(Inactive::INCLUDE);
    // Reversed, then doubled, then joined by an object outside every scene: the result has to be
    // sorted, freed of duplicates and rid of the outsider.
    std::ranges::reverse(candidates);
    // A copy is needed because a vector may not insert a range of its own elements.
    const std::vector<SceneObject*> again = candidates;
    candidates.insert(candidates.end(), again.begin(), again.end());
    candidates.push_back(outside.Get());
    EXPECT_EQ(scenes.InWalkOrder(candidates), scenes.Objects());
    EXPECT_EQ(scenes.InWalkOrder({}), std::vector<SceneObject*>());
}

TEST_F(SceneObjectNamesTest, AnObjectLeavesTheIndexAsItDies)
{
    // Asks the index directly, which also counts objects that are in no scene.
    const auto named = [](std::string_view name) { return Global<SceneObjectNames>().Named(name).size(); };
    const size_t rows = named("row");
    {
        // The only reference to the object ends with this block, and the count must be back to its
        // old value right after it.
        const Ref<SceneObject> passing = New<SceneObject>();
        passing->SetName("row");
        EXPECT_EQ(named("row"), rows + 1);
    }
    EXPECT_EQ(named("row"), rows);
    EXPECT_EQ(named("passing"), 0u);
}

} // namespace
} // namespace Engine
