/*
 * Turns the engine's component callbacks into the events of Lifecycle. The constructor puts a
 * relay component on an object in the persistent scene, and the relay raises the matching event
 * for each callback. onRestart is not among the relayed events.
 */
#include "framework/core/Lifecycle.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace Vantor {
namespace {

/// Relays the engine's calls.
class LifetimeBehaviour final : public Component
{
    DECLARE_TYPE(LifetimeBehaviour, Component);

public:
    explicit LifetimeBehaviour(Lifecycle& lifecycle) : _lifecycle(&lifecycle) {}

private:
    void OnUpdate() override { Fire(&Lifecycle::onUpdate); }
    void OnLateUpdate() override { Fire(&Lifecycle::onLateUpdate); }
    void OnFixedUpdate() override { Fire(&Lifecycle::onFixedUpdate); }
    void OnFocusChanged(bool hasFocus) override { Fire(hasFocus ? &Lifecycle::onResume : &Lifecycle::onPause); }
    void OnQuit() override { Fire(&Lifecycle::onQuit); }

    // The relay belongs to the scene and can outlast the Lifecycle, so the handle is resolved on
    // each call and an empty one makes the call do nothing.
    void Fire(Event<> Lifecycle::* event) const
    {
        if (const Lifecycle* lifecycle = _lifecycle.Get()) {
            (lifecycle->*event).Raise();
        }
    }

    Handle<Lifecycle> _lifecycle;
};

} // namespace

Lifecycle::Lifecycle()
{
    if (const Scenes* scenes = FindGlobal<Scenes>()) {
        SceneObject& relay = SceneObject::Create("Game.Lifecycle behaviour");
        relay.MoveToScene(scenes->Persistent());
        relay.AddComponent<LifetimeBehaviour>(*this);
    }
}

} // namespace Vantor
