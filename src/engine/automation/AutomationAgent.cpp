/*
 * Plays taps and drags by posting mouse input over several frames. Both run the same Stroke
 * routine, which presses, moves, rests and releases. They share one routine handle and one button,
 * so a gesture should start only once IsBusy is false.
 */
#include "engine/automation/AutomationAgent.h"

#include "base/tasks/Waits.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

constexpr float DRAG_REST_SECONDS = 0.3f;

} // namespace

AutomationAgent& AutomationAgent::Require()
{
    // An agent that is already in a scene is returned in any build.
    if (AutomationAgent* agent = Global<Scenes>().FindComponent<AutomationAgent>()) {
        return *agent;
    }
    if (!Global<Application>().isDevelopmentBuild) {
        throw InvalidOperationError("Only a development build can be played by a script");
    }
    SceneObject& object = SceneObject::Create("Automation");
    object.MoveToScene(Global<Scenes>().Persistent());
    return object.AddComponent<AutomationAgent>();
}

void AutomationAgent::Tap(Vector2 point, float heldSeconds)
{
    // No travel time skips the moving loop. The goal holds its own copy of the point, since the
    // routine outlasts this call.
    _gesture = StartRoutine(Stroke(point, Goal::Unowned([point] { return point; }), 0, heldSeconds));
}

void AutomationAgent::Drag(Vector2 from, Goal to, float seconds)
{
    _gesture = StartRoutine(Stroke(from, std::move(to), seconds, DRAG_REST_SECONDS));
}

Task<> AutomationAgent::Stroke(Vector2 from, Goal to, float seconds, float restSeconds)
{
    Input& input = Global<Input>();
    // The move goes first so that the press lands on the starting point.
    input.PostMouseMove(from);
    input.PostPress(MouseButton::LEFT);
    _isDown = true;
    // With 0 seconds the body never runs, so nothing is divided by 0.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        input.PostMouseMove(Math::Lerp(from, to(), elapsed / seconds));
        co_await NextFrame();
    }
    // The finger keeps to its goal while it rests, for one frame at least.
    const double restEnd = Time::RealTime() + restSeconds;
    do {
        input.PostMouseMove(to());
        co_await NextFrame();
    } while (Time::RealTime() < restEnd);
    input.PostRelease(MouseButton::LEFT);
    _isDown = false;
}

void AutomationAgent::OnDisable()
{
    StopRoutine(_gesture);
    // A stopped routine never reaches its own release, so a button still down is let go here,
    // once.
    if (std::exchange(_isDown, false)) {
        Global<Input>().PostRelease(MouseButton::LEFT);
    }
}

} // namespace Engine
