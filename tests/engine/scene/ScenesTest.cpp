/*
 * Loads, unloads and instantiates small scenes and templates written as JSON, and checks hook
 * order, references between objects and the handling of faulty files. Probe serves both as the
 * component in those files and as the record of the hooks. The fixture registers its type and adds
 * the resources before each test.
 */
#include "engine/scene/Scenes.h"

#include "Probe.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class ScenesTest : public Testing::EngineTest
{
protected:
    ScenesTest()
    {
        // The files name the class in "$type", so it has to be registered before one of them is
        // loaded.
        Global<TypeRegistry>().Add<Probe>();
        AddResources({
            {"Scenes/Yard.scene", R"({"objects": [
                {"name": "a", "components": [{"$type": "Probe", "friend": "/b", "spawn": "Drone"}]},
                {"name": "b", "components": [{"$type": "Probe"}]}]})"},
            {"Scenes/Empty.scene", "{}"},
            {"Scenes/Faulty.scene", R"({"objects": [{"name": "a", "components": [
                {"$type": "Porbe"}, {"$type": "Probe", "chrage": 1}, {"$type": "Probe", "friend": "nobody"},
                {"$type": "Probe", "spawn": "Nothing"}, {"$type": "Probe", "charge": 4}]}]})"},
            {"Drone.template", R"({"name": "drone", "position": [1, 2, 3],
                "components": [{"$type": "Probe", "charge": 7, "friend": "rotor:Probe#2", "spawn": "Drone"}],
                "children": [{"name": "rotor", "active": false,
                              "components": [{"$type": "Probe"}, {"$type": "Probe", "anchor": "/"}]}]})"},
        });
    }

    Scenes& scenes = Global<Scenes>();
};

TEST_F(ScenesTest, LoadsCompleteLaterInOrderWithEveryCreationBeforeAnyStart)
{
    std::string order;
    for (const std::string name : {"Yard", "Empty"}) {
        // The action is added after Load has returned and still runs, since a load completes with
        // a later frame.
        scenes.Load(name)->completed.Add(Action::Unowned([&, name] { order += name; }));
    }
    // The scene can be found as soon as its load is asked for, but does not count as loaded yet.
    EXPECT_FALSE(scenes.Find("Yard")->IsLoaded());
    RunFrames();
    EXPECT_EQ(order, "YardEmpty");
    EXPECT_TRUE(Probe::TakeTrace().starts_with("a.create a.enable b.create b.enable a.start b.start a.update"));
    EXPECT_EQ(scenes.FindComponent<Probe>()->partner->Owner().Name(), "b");

    // A scene that does not exist gives an empty operation and one message.
    EXPECT_FALSE(scenes.Load("Nowhere"));
    EXPECT_EQ(console.Take("'Nowhere'"), 1);
}

TEST_F(ScenesTest, AnUnloadTakesTheObjectsMadeWhileItWasActiveButNotPersistentOnes)
{
    scenes.SetActive(scenes.LoadNow("Yard"));
    // Made while Yard is active, so it belongs to Yard and goes with it, although Yard's file does
    // not mention it.
    const Handle<SceneObject> pooled = &SceneObject::Create("pooled");
    const Handle<SceneObject> survivor = &SceneObject::Create("survivor");
    survivor->MoveToScene(scenes.Persistent());
    Probe::TakeTrace();

    const Ref<SceneOperation> unload = scenes.Unload("Yard");
    RunFrames();
    EXPECT_TRUE(unload->IsDone());
    // The two objects without a Probe leave no trace. Each root is disabled and destroyed before
    // the next one is touched.
    EXPECT_EQ(Probe::TakeTrace(), "a.disable a.destroy b.disable b.destroy");
    EXPECT_FALSE(pooled);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(scenes.Active().Name(), "Test");
}

TEST_F(ScenesTest, AnInstanceHasTheAuthoredFieldsAndItsOwnReferences)
{
    const Ref<Template> drone = Resources::Require<Template>("Drone");
    SceneObject& object = Instantiate(*drone);
    // The rotor is inactive in the template, so its two probes have no hooks yet.
    EXPECT_EQ(Probe::TakeTrace(), "drone.create drone.enable");
    EXPECT_EQ(object.transform.Position(), Vector3(1, 2, 3));

    const Probe& probe = object.RequireComponent<Probe>();
    EXPECT_EQ(probe.charge, 7);
    EXPECT_EQ(probe.spawn, drone);
    // The "#2" of "rotor:Probe#2" counts from one, so it means the probe at index 1.
    EXPECT_EQ(probe.partner, object.Child(0).GetComponents<Probe>().at(1));
    // In a template "/" stands for the root of the instance.
    EXPECT_EQ(probe.partner->anchor, &object);
    EXPECT_EQ(object.GetComponentsInChildren<Probe>().size(), 1u);
    // One probe on the drone and two on the inactive rotor.
    EXPECT_EQ(object.GetComponentsInChildren<Probe>(Inactive::INCLUDE).size(), 3u);
}

TEST_F(ScenesTest, EachFaultIsNamedAndTheRestStillLoads)
{
    const Scene& scene = scenes.LoadNow("Faulty");
    for (const char* fault : {"components/0: Unknown class 'Porbe'", "components/1/chrage", "no object 'nobody'",
                              "no Template at 'Nothing'"}) {
        EXPECT_EQ(console.Take(fault), 1) << fault;
    }
    // The last component stands after four faulty entries and still has its charge. Taking it from
    // the back makes the check independent of how many of those became components.
    EXPECT_EQ(scene.Find("a")->GetComponents<Probe>().back()->charge, 4);
}

} // namespace
} // namespace Engine
