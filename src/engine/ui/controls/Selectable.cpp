/*
 * Turns pointer, enabling and canvas group events into one tint on a graphic. The pointer handlers
 * record whether the pointer is down and inside, and ShowState works out the tint from those flags
 * and from IsInteractable. It starts a fade only when that tint differs from the last one it asked
 * for. A press also selects the object while the control is interactable.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

constexpr float FADE_SECONDS = 0.08f;

} // namespace

void Selectable::Describe(TypeBuilder<Selectable>& type)
{
    type.Property("interactable", &Selectable::_isInteractable, &Selectable::SetInteractable);
    type.Field("targetGraphic", &Selectable::targetGraphic);
    type.Field("pressedTint", &Selectable::pressedTint);
    type.Field("disabledTint", &Selectable::disabledTint);
}

bool Selectable::IsInteractable() const
{
    return _isInteractable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::SetInteractable(bool isInteractable)
{
    _isInteractable = isInteractable;
    ShowState(FADE_SECONDS);
}

void Selectable::Select()
{
    Global<EventSystem>().Select(&Owner());
}

void Selectable::OnPointerDown(const PointerEvent& event)
{
    // Recorded even while interaction is barred, so that a control that becomes interactable
    // during the press can show it.
    _isPointerDown = true;
    ShowState(FADE_SECONDS);
    if (IsInteractable()) {
        Select();
    }
}

void Selectable::OnPointerUp(const PointerEvent& event)
{
    _isPointerDown = false;
    ShowState(FADE_SECONDS);
}

void Selectable::OnPointerEnter(const PointerEvent& event)
{
    _isPointerInside = true;
    ShowState(FADE_SECONDS);
}

void Selectable::OnPointerExit(const PointerEvent& event)
{
    _isPointerInside = false;
    ShowState(FADE_SECONDS);
}

void Selectable::OnCanvasGroupChanged()
{
    ShowState(FADE_SECONDS);
}

void Selectable::OnEnable()
{
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
    ShowState(0);
}

void Selectable::OnDisable()
{
    _isPointerDown = false;
    _isPointerInside = false;
    ShowState(0);
}

/// The graphic's renderer colour is left alone while the state stays, since others may be fading it.
void Selectable::ShowState(float seconds)
{
    // A press that leaves the control goes back to white, and shows as pressed again when the
    // pointer returns.
    Color tint = _isPointerDown && _isPointerInside ? pressedTint : Color::WHITE;
    if (IsActiveAndEnabled() && !IsInteractable()) {
        tint = disabledTint;
    }
    // The exchange runs only with a graphic; without one the stored tint stays as it was.
    if (targetGraphic && std::exchange(_shownTint, tint) != tint) {
        targetGraphic->CrossFadeColor(tint, seconds, FadeClock::REAL_TIME);
    }
}

} // namespace Engine
