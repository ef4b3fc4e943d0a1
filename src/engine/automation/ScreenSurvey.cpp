/*
 * Surveys the live scene afresh on each call and keeps nothing between calls. An object is first
 * reduced to one screen point, the middle of its rectangle or collider, and is dropped if that
 * point is hidden, masked or off the screen. The event system then tells what a touch at that
 * point would hit and press, and this is compared with the object. Touchables keeps what passes
 * both tests, while List also keeps what is covered and only marks it differently, so its text
 * changes with reach as well as with labels.
 */
#include "engine/automation/ScreenSurvey.h"

#include "base/containers/Lists.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/text/SeenTexts.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

namespace Engine::ScreenSurvey {
namespace {

constexpr float FAINTEST_ALPHA = 0.02f;

std::optional<Vector2> Project(Vector3 position, const Camera* camera)
{
    // Without a camera the point stays zero, and its z of 0 fails the next test just as a point
    // behind the camera does.
    const Vector3 point = camera ? camera->WorldToScreenPoint(position) : Vector3();
    return point.z > 0 ? std::optional(Vector2(point)) : std::nullopt;
}

// Multiplies the alphas of the enabled groups from the object up to the root. A group that ignores
// its parents ends the climb: 0.5 inside 0.5 gives 0.25, but 0.5 if the inner one ignores them.
float GroupAlpha(const SceneObject* object)
{
    if (!object) {
        return 1;
    }
    const CanvasGroup* group = FindEnabled<CanvasGroup>(*object);
    const float inherited = group && group->IgnoresParentGroups() ? 1 : GroupAlpha(object->Parent());
    return inherited * (group ? group->Alpha() : 1);
}

bool IsMaskedAt(const SceneObject& object, Vector2 point, const Camera* camera)
{
    const ClippingMask* mask = FindEnabled<ClippingMask>(object);
    if (mask && !mask->GetRectTransform().ContainsScreenPoint(point, camera)) {
        return true;
    }
    const Canvas* canvas = object.GetComponent<Canvas>();
    // The climb ends at a canvas that sorts by itself, so masks further up do not clip it. A mask
    // on that very object has already been tested above.
    return object.Parent() && !(canvas && canvas->OverridesSorting()) && IsMaskedAt(*object.Parent(), point, camera);
}

std::optional<Vector2> PointOnCanvas(SceneObject& object, Canvas& canvas)
{
    const Transform& transform = object.transform;
    // A scale of zero on either axis leaves nothing to see, though the rectangle still has a
    // middle.
    const bool isCollapsed = transform.LossyScale().x == 0 || transform.LossyScale().y == 0;
    if (!canvas.IsShown() || isCollapsed || GroupAlpha(&object) < FAINTEST_ALPHA) {
        return std::nullopt;
    }
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const Vector3 middle = transform.TransformPoint({rect ? rect->LocalRect().Center() : Vector2(), 0});
    const Camera* camera = canvas.EventCamera();
    // Under an overlay root the transformed middle is already in pixels; elsewhere it has to go
    // through the event camera, which may yield no point.
    const std::optional<Vector2> point = canvas.Root().IsOverlay() ? Vector2(middle) : Project(middle, camera);
    return point && !IsMaskedAt(object, *point, camera) ? point : std::nullopt;
}

std::optional<Vector2> PointInWorld(SceneObject& object)
{
    Collider* collider = object.GetComponentInChildren<Collider>();
    // An inactive or disabled collider does not place the object; its own position is used
    // instead.
    const bool isSolid = collider && collider->IsActiveAndEnabled();
    return Project(isSolid ? collider->WorldBounds().center : object.transform.Position(), Camera::Main());
}

/// Whether one canvas draws both, and `lower` first.
bool LiesBeneath(SceneObject& lower, SceneObject& upper)
{
    Canvas* lowerCanvas = lower.GetComponentInParent<Canvas>();
    Canvas* upperCanvas = upper.GetComponentInParent<Canvas>();
    if (!lowerCanvas || !upperCanvas || &lowerCanvas->Root() != &upperCanvas->Root()) {
        return false;
    }
    // The draw order of the canvases decides first, and the place in the root's subtree only
    // breaks a tie: with equal orders, index 3 lies beneath index 7.
    const std::vector<SceneObject*> order = lowerCanvas->Root().Owner().Subtree();
    return std::pair(lowerCanvas->DrawOrder(), IndexOf(order, &lower)) <
           std::pair(upperCanvas->DrawOrder(), IndexOf(order, &upper));
}

/// A label need not be hit itself: the touch may land on its button, or fall through it on something to press.
bool Reaches(SceneObject& hit, SceneObject* pressed, SceneObject& object)
{
    if (hit.IsWithin(object)) {
        return true;
    }
    // An object that takes presses itself must be hit itself or through a child, which the test
    // above has settled. With nothing pressed, a touch that misses the object does nothing for it.
    if (!pressed || FindEnabled<PressHandler>(object)) {
        return false;
    }
    // A label inside a pressable parent is reached only when that very parent gets the press.
    if (const Component* own = Cast<Component>(object.GetComponentInParent<PressHandler>())) {
        return &own->Owner() == pressed;
    }
    // A free-standing label counts as reached if what was hit is drawn beneath it, since then
    // nothing covers it.
    return LiesBeneath(hit, object);
}

} // namespace

std::optional<Vector2> VisiblePoint(SceneObject& object)
{
    if (!object.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    const std::optional<Vector2> point = canvas ? PointOnCanvas(object, *canvas) : PointInWorld(object);
    return point && Rect::FromMinMax({}, Global<Screen>().Size()).Contains(*point) ? point : std::nullopt;
}

std::string TextOf(const SceneObject& object)
{
    const Text* text = FindEnabled<Text>(object);
    if (!text || text->GetColor().a * text->RendererAlpha() < FAINTEST_ALPHA) {
        return {};
    }
    return SeenTexts::LineOf(*text);
}

std::optional<std::string> FindObstacle(SceneObject& object, Vector2 point)
{
    // The two can differ: the hit is what the touch lands on, and the press target is what would
    // take the press. Both are needed to tell a covered object from one whose label or child was
    // hit.
    SceneObject* hit = Global<EventSystem>().HitTest(point).object.Get();
    SceneObject* pressed = Global<EventSystem>().FindPressTarget(point);
    if (!hit) {
        return "takes no touches";
    }
    if (!Reaches(*hit, pressed, object)) {
        return fmt::format("is out of reach: a touch lands on {}", hit->Path());
    }
    const Selectable* control = pressed ? FindEnabled<Selectable>(*pressed) : nullptr;
    // An enabled control that takes the press answers for itself; without one, the canvas groups
    // around the hit object decide. Reach is tested first, so a disabled control that is covered
    // is reported as out of reach.
    if (control ? !control->IsInteractable() : !CanvasGroup::AllowsInteraction(*hit)) {
        return "is not interactable";
    }
    return std::nullopt;
}

std::vector<Touchable> Touchables()
{
    std::vector<Touchable> touchables;
    for (SceneObject* object : Global<Scenes>().Objects()) {
        const bool isControl = FindEnabled<PressHandler>(*object) || FindEnabled<DragHandler>(*object);
        // Colliders under a canvas do not count as things of the world; there only press and drag
        // handlers make an object touchable.
        const bool isSolid = FindEnabled<Collider>(*object) && !object->GetComponentInParent<Canvas>();
        if (!isControl && !isSolid) {
            continue;
        }
        const std::optional<Vector2> point = VisiblePoint(*object);
        if (point && !FindObstacle(*object, *point)) {
            // The list holds plain pointers into the scene and owns nothing, so use them before
            // running frames that may destroy the objects.
            touchables.push_back({object, *point});
        }
    }
    return touchables;
}

std::string List()
{
    std::string lines = "On the screen:";
    for (SceneObject* object : Global<Scenes>().Objects()) {
        const std::string text = TextOf(*object);
        const bool isControl = FindEnabled<PressHandler>(*object) || FindEnabled<DragHandler>(*object);
        const std::optional<Vector2> point = isControl || !text.empty() ? VisiblePoint(*object) : std::nullopt;
        if (point) {
            // No obstacle gives "tap", and an obstacle gives a blank padded to the same three
            // columns, so the paths line up. The monkey compares the whole text, so anything added
            // here that changes by itself would hide a dead end from it.
            const std::string_view mark = FindObstacle(*object, *point) ? "" : "tap";
            lines += fmt::format("\n  {:3} {}{}", mark, object->Path(), text.empty() ? "" : " \"" + text + '"');
        }
    }
    return lines;
}

} // namespace Engine::ScreenSurvey
