/*
 * Checks that components can be looked up by the classes and interfaces they derive from, and that
 * KeptComponents, which holds on to a search, keeps giving what a fresh search would. The classes
 * at the top cover the cases that differ: a template base, a mixin without a type of its own and
 * an interface that is no Component. The fixture builds a root and one child from them, and the
 * last two tests change that tree and compare the kept results or SubtreeVersion afterwards.
 */
#include "Probe.h"
#include "engine/scene/KeptComponents.h"
#include "support/engine/EngineTest.h"

#include <functional>

namespace Engine {
namespace {

/// A base whose descriptor is made for each class that derives from it.
template <class T>
class Counted : public Component
{
    DECLARE_TYPE(Counted, Component);
};

class Gear : public Counted<Gear>
{
    // Inside Gear the bare name Counted means its own base, Counted<Gear>, so Gear and Spring name
    // different parents.
    DECLARE_TYPE(Gear, Counted);
};

class Spring : public Counted<Spring>
{
    DECLARE_TYPE(Spring, Counted);
};

/// A mixin that leaves its type to the class behind it.
template <class Base>
class Tagged : public Base
{
};

class Lamp : public Tagged<Probe>
{
    // Names Probe as the parent and passes over the mixin between them, which declares no type.
    DECLARE_TYPE(Lamp, Probe);
};

/// An interface, which has no descriptor.
class Pressable
{
public:
    virtual ~Pressable() = default;
};

class Button : public Component, public Pressable
{
    DECLARE_TYPE(Button, Component);
};

class ComponentLookupTest : public Testing::EngineTest
{
protected:
    /// The names of the classes of `found`, in order, joined by spaces.
    template <class T>
    static std::string Names(const std::vector<T*>& found)
    {
        std::string names;
        for (T* component : found) {
            // T may be Pressable, which is no Component, so the cast goes across the whole object
            // at run time. That needs T to have a virtual function, which Pressable's destructor
            // provides.
            names += (names.empty() ? "" : " ") + dynamic_cast<Component*>(component)->GetType().Name();
        }
        return names;
    }

    template <class T>
    std::string Lookup() const
    {
        return Names(root.GetComponentsInChildren<T>());
    }

    ComponentLookupTest()
    {
        root.AddComponent<Gear>();
        root.AddComponent<Probe>();
        SceneObject& child = SceneObject::Create("child", &root);
        child.AddComponent<Spring>();
        child.AddComponent<Lamp>();
        child.AddComponent<Button>();
    }

    SceneObject& root = SceneObject::Create("root");
};

TEST_F(ComponentLookupTest, ABaseFindsWhatDerivesFromItAndNotItsSiblings)
{
    // The root's own components come before its child's, each in the order they were added.
    EXPECT_EQ(Lookup<Component>(), "Gear Probe Spring Lamp Button");
    EXPECT_EQ(Lookup<Counted<Gear>>(), "Gear");
    EXPECT_EQ(Lookup<Counted<Spring>>(), "Spring");
    EXPECT_EQ(Lookup<Spring>(), "Spring");
    EXPECT_EQ(Lookup<Probe>(), "Probe Lamp");
    // Lamp derives from the mixin and the plain Probe on root does not, so Lamp alone may be found
    // here, though both are found as a Probe.
    EXPECT_EQ(Lookup<Tagged<Probe>>(), "Lamp");
    EXPECT_EQ(Lookup<Pressable>(), "Button");
}

TEST_F(ComponentLookupTest, TheSingleLookupsAgreeWithTheSearch)
{
    SceneObject& child = root.Child(0);
    EXPECT_EQ(root.GetComponent<Spring>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Spring>(), child.GetComponent<Spring>());
    EXPECT_EQ(child.GetComponentInParent<Counted<Gear>>(), root.GetComponent<Gear>());
    EXPECT_EQ(child.GetComponent<Probe>(), child.GetComponent<Lamp>());
    EXPECT_EQ(Names(child.GetComponents<Counted<Spring>>()), "Spring");
}

/// What a kept search of `root` finds, and what the search itself finds, of each kind of object.
template <class T>
void ExpectTheKeptSearchFindsWhatTheSearchFinds(SceneObject& root, KeptComponents<T>& kept, Inactive inactive)
{
    std::vector<T*> found;
    for (const Handle<T>& component : kept.Under(root)) {
        found.push_back(component.Get());
    }
    // The vectors are compared in order, so the same components in another order would fail.
    EXPECT_EQ(found, root.GetComponentsInChildren<T>(inactive)) << QualifiedNameOf<T>();
}

TEST_F(ComponentLookupTest, AKeptSearchFindsWhatTheSearchFindsAndFollowsTheSubtree)
{
    SceneObject& hidden = SceneObject::Create("hidden", &root.Child(0));
    hidden.AddComponent<Gear>();
    hidden.AddComponent<Lamp>();
    hidden.SetActive(false);
    for (const Inactive inactive : {Inactive::SKIP, Inactive::INCLUDE}) {
        // Made once for each mode and asked three times, so the later checks fail if a kept result
        // goes stale. Both modes start from the same tree, as hidden is off again and deep is
        // destroyed by the end of the loop.
        KeptComponents<Component> components(inactive);
        KeptComponents<Counted<Gear>> gears(inactive);
        KeptComponents<Spring> springs(inactive);
        KeptComponents<Probe> probes(inactive);
        const auto expectAll = [&] {
            ExpectTheKeptSearchFindsWhatTheSearchFinds(root, components, inactive);
            ExpectTheKeptSearchFindsWhatTheSearchFinds(root, gears, inactive);
            ExpectTheKeptSearchFindsWhatTheSearchFinds(root, springs, inactive);
            ExpectTheKeptSearchFindsWhatTheSearchFinds(root, probes, inactive);
        };
        expectAll();
        Spring& deep = SceneObject::Create("deep", &hidden).AddComponent<Spring>();
        hidden.SetActive(true);
        expectAll();
        deep.Destroy();
        hidden.SetActive(false);
        RunFrames();
        expectAll();
    }
}

TEST_F(ComponentLookupTest, TheSubtreeVersionChangesWithWhatASearchWouldFindAndOnlyThen)
{
    SceneObject& child = root.Child(0);
    SceneObject& grandchild = SceneObject::Create("grandchild", &child);
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
    Spring& spring = grandchild.AddComponent<Spring>();
    // The rows run in order on one tree, each from where the last left it. The spring has to be
    // destroyed before the grandchild that carries it, elsewhere must move in before it can change
    // places, and it is outside again by the last row, where a new component on it must not count.
    const struct
    {
        const char* change;
        std::function<void()> make;
        bool isSeen;
    } changes[] = {
        {"an object made deep within", [&] { SceneObject::Create("leaf", &grandchild); }, true},
        {"a component added deep within", [&] { grandchild.AddComponent<Gear>(); }, true},
        {"a component destroyed", [&] { spring.Destroy(); }, true},
        {"an object that moves in", [&] { elsewhere.SetParent(&child); }, true},
        {"siblings that change places", [&] { elsewhere.SetSiblingIndex(0); }, true},
        {"an object that moves out", [&] { elsewhere.SetParent(nullptr); }, true},
        {"an object destroyed", [&] { grandchild.Destroy(); }, true},
        {"an object switched off", [&] { child.SetActive(false); }, true},
        {"an object switched on", [&] { child.SetActive(true); }, true},
        {"the object itself switched off and on",
         [&] {
             // Both switches fall between the two readings and must leave the version as it was,
             // while the child's switches above each change it.
             root.SetActive(false);
             root.SetActive(true);
         },
         false},
        {"a move and a turn",
         [&] {
             child.transform.SetLocalPosition({1, 2, 3});
             child.transform.SetLocalRotation(Math::FromEuler(0, 90, 0));
         },
         false},
        {"a change beside it", [&] { elsewhere.AddComponent<Gear>(); }, false},
    };
    for (const auto& change : changes) {
        const uint64_t before = root.SubtreeVersion();
        change.make();
        RunFrames();
        EXPECT_EQ(root.SubtreeVersion() != before, change.isSeen) << change.change;
    }
}

} // namespace
} // namespace Engine
