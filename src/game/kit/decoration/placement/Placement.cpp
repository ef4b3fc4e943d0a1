/*
 * Moves or places objects through four components that work apart from one another: a scroll view
 * driven at a set velocity, a parallax that follows its parent, templates scattered over given
 * spots, and a canvas scaler switched between width and height.
 */
#include "game/kit/decoration/placement/Placement.h"

#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "base/types/MathCodecs.h"
#include "base/types/Type.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {

void Autoscroll::Describe(TypeBuilder<Autoscroll>& type)
{
    type.Field("initialDelayBeforeScroll", &Self::_initialDelayBeforeScroll);
    type.Field("scrollSpeed", &Self::_scrollSpeed);
}

Task<> Autoscroll::ScrollAfterDelay()
{
    // OnUpdate writes a velocity of zero until this wait ends, which is what holds the view still.
    co_await WaitSeconds(_initialDelayBeforeScroll);
    _applicableVelocity = _scrollSpeed;
}

void Autoscroll::OnDisable()
{
    StopAllRoutines();
    // Without this, the next enabling would scroll at once instead of waiting again.
    _applicableVelocity = {};
    if (_scrollview) {
        _scrollview->StopMovement();
    }
}

void HorizontalParallaxBehaviour::Describe(TypeBuilder<HorizontalParallaxBehaviour>& type)
{
    type.Field("speedMultiplicator", &Self::_speedMultiplicator);
}

void HorizontalParallaxBehaviour::OnStart()
{
    // Keeps OnLateUpdate from running before the width and offset are measured.
    SetEnabled(false);
    StartRoutine(MeasureAfterLayout());
}

Task<> HorizontalParallaxBehaviour::MeasureAfterLayout()
{
    co_await NextFrame();
    const Handle<Canvas> canvas = GetCanvas();
    _displayWidth = canvas->Root().GetRectTransform().Size().x;
    _lastHorizontalPosition = GetTransform().Position().x;
    _horizontalDifferenceFromParent = ParentX() - _lastHorizontalPosition;
    SetEnabled(true);
}

void HorizontalParallaxBehaviour::OnLateUpdate()
{
    const float middle = _displayWidth / 2;
    Vector3 position = GetTransform().Position();
    // With a width of 1000, a multiplier of 0.5, an offset of 50 and the parent at 700, this gives
    // 500 + 0.5 * 200 - 50 = 550. A multiplier of 1 gives 650, the parent's place less the offset.
    position.x = middle + _speedMultiplicator * (ParentX() - middle) - _horizontalDifferenceFromParent;
    if (std::exchange(_lastHorizontalPosition, position.x) != position.x) {
        GetTransform().SetPosition(position);
    }
}

float HorizontalParallaxBehaviour::ParentX() const
{
    const Handle<SceneObject> parent = Owner().Parent();
    return parent->transform.Position().x;
}

void PosAleatoireScript::Describe(TypeBuilder<PosAleatoireScript>& type)
{
    type.Field("obj", &Self::_obj);
    type.Field("pos", &Self::_pos);
}

void PosAleatoireScript::OnStart()
{
    // A copy, so that spots can be struck out as they are used; there must be at least as many as
    // templates.
    std::vector<Vector3> freeSpots = _pos;
    for (const Ref<Template>& decoration : _obj) {
        const int pick = Global<Random>().Range(0, Count(freeSpots));
        const Vector3 spot = At(freeSpots, pick);
        freeSpots.erase(freeSpots.begin() + pick);
        Instantiate(*decoration).transform.SetPosition(spot);
    }
}

void ScreenRatioBehaviour::OnCreate()
{
    // A window, unlike a phone, changes its shape.
    Global<Screen>().resized.Add({this, &ScreenRatioBehaviour::MatchScreen});
    MatchScreen();
}

void ScreenRatioBehaviour::MatchScreen()
{
    // 0 matches the width and 1 the height: 4:3 gives 0, while 16:9 itself gives 1.
    Owner().RequireComponent<CanvasScaler>().matchWidthOrHeight = Global<Screen>().Aspect() < MAX_RATIO ? 0 : 1;
}

} // namespace Halberd
