#pragma once

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "support/ai/WorldTest.h"

namespace Quillon {

/// A world with agents that can walk.
class WalkerTest : public WorldTest
{
protected:
    static constexpr float RADIUS = 0.25f;

    /// The agent gets a body of RADIUS and a locomotion with `engine`, which is then replaced by a new one.
    Ref<LocomotionModule> SpawnWalker(Vector3 position = {})
    {
        const Ref<Agent> agent = MakeAgent("Walker", position);
        const auto body = New<Body>();
        body->boundingSphereRadius = RADIUS;
        agent->AddModule(New<BodyModule>(position, Math::IDENTITY, body));
        agent->AddModule(New<LocomotionModule>(std::exchange(engine, MakeEngine())));
        world->AddAgent(agent);
        return agent->GetModule<LocomotionModule>();
    }

    /// Goes at 4 units a second from the first frame on.
    static Ref<Engine> MakeEngine()
    {
        auto made = New<Engine>();
        made->maxSpeed = 4.0f;
        return made;
    }

    /// Calls the lambda on every run of the signal until the test ends.
    template <class... Args, class F>
    static void On(Signal<Args...>& signal, F lambda)
    {
        signal.Bind(Signal<Args...>::Listener::Unowned(std::move(lambda)));
    }

    Ref<Engine> engine = MakeEngine();
};

} // namespace Quillon
