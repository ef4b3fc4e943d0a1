#pragma once

#include "base/math/Color.h"
#include "base/types/TypeRegistry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/AnimationEvent.h"
#include "engine/assets/Resources.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"
#include "support/framework/Journal.h"

#include <fmt/format.h>

namespace Testing {

/// Has a field of every kind that clips animate, and notes the events that it receives.
class Puppet final : public Component
{
    DECLARE_TYPE(Puppet, Component);

public:
    static void Describe(TypeBuilder<Puppet>& type)
    {
        type.Field("glow", &Puppet::glow);
        type.Field("count", &Puppet::count);
        type.Field("tint", &Puppet::tint);
        type.Field("label", &Puppet::label);
        type.Method("Step", &Puppet::Step);
        type.Method("Say", &Puppet::Say);
        type.Method("Pick", &Puppet::Pick);
        type.Method("Relay", &Puppet::Relay);
        type.Method("Hide", &Puppet::Hide);
    }

    float glow = 0;
    int count = 0;
    Color tint = Color::WHITE;
    std::string label;

private:
    void Step() { Journal::Note("step"); }
    void Say(const std::string& text) { Journal::Note(text); }
    void Pick(int slot) { Journal::Note(fmt::format("pick{}", slot)); }
    void Hide() { Owner().SetActive(false); }
    void Relay(const AnimationEvent& event)
    {
        Journal::Note(fmt::format("{}={}", event.stringParameter, event.floatParameter));
    }
};

/// Notes "+A" when state A is entered, "A@0.5" when it is updated and "-A@1" when it is left. States are single
/// letters. It hears the updates of every state but those in `deafTo`.
class Spy final : public StateBehaviour
{
    DECLARE_TYPE(Spy, StateBehaviour);

public:
    static void Describe(TypeBuilder<Spy>& type)
    {
        type.Field("prefix", &Spy::prefix);
        type.Field("notesUpdates", &Spy::notesUpdates);
        type.Field("deafTo", &Spy::deafTo);
    }

    bool HearsUpdatesOf(const AnimatorStateInfo& state) const override
    {
        return deafTo.find(NameOf(state)) == std::string::npos;
    }

    void BeDeafTo(std::string states)
    {
        deafTo = std::move(states);
        HearingChanged();
    }

    float ActsOnUpdatesFrom(const AnimatorStateInfo&) const override { return actsFrom; }

    /// Says that it acts on no update before this normalised time, of any state.
    void ActFrom(float time)
    {
        actsFrom = time;
        ActingChanged();
    }

    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override
    {
        Journal::Note(fmt::format("{}+{}", prefix, NameOf(state)));
        entered(state);
    }

    void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) override
    {
        if (notesUpdates) {
            Journal::Note(fmt::format("{}{}@{:g}", prefix, NameOf(state), state.normalizedTime));
        }
    }

    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override
    {
        Journal::Note(fmt::format("{}-{}@{:g}", prefix, NameOf(state), state.normalizedTime));
    }

    void OnDestroy() override { Journal::Note("destroyed"); }

    bool LiesOnState(std::string_view name) const { return LiesOn(AnimationHash(name)); }

    std::string prefix;
    bool notesUpdates = false;
    std::string deafTo;
    float actsFrom = -std::numeric_limits<float>::infinity();
    Delegate<void(const AnimatorStateInfo&)> entered;

private:
    static std::string NameOf(const AnimatorStateInfo& state)
    {
        std::string name = "A";
        while (name != "Z" && !state.IsName(name)) {
            ++name[0];
        }
        return name;
    }
};

/// A figure whose body holds an arm and a leg.
class AnimationTest : public EngineTest
{
protected:
    AnimationTest()
    {
        Global<TypeRegistry>().Add<Puppet, Spy>();
        content.seesEngineContent = false;
    }

    Animator& Animate(const std::string& graph)
    {
        content.Mount({{"Figure.animator.yaml", graph}});
        Animator& animator = figure.AddComponent<Animator>();
        animator.SetController(Resources::Require<AnimatorController>("Figure"));
        return animator;
    }

    ScratchContent content;
    SceneObject& figure = SceneObject::Create("Figure");
    SceneObject& body = SceneObject::Create("Body", &figure);
    SceneObject& arm = SceneObject::Create("Arm", &body);
    SceneObject& leg = SceneObject::Create("Leg", &body);
    Puppet& puppet = figure.AddComponent<Puppet>();
};

} // namespace Testing
