/*
 * Announces a screen element to the tutorial under a text key and works out where its focus zone
 * lies. Register stores the key and sends it, and the forget event later carries the same key.
 * SetRef also stamps the current frame, from which IsObsolete judges whether the element is still
 * in use. The middle of the zone is found in world space or screen pixels, depending on the canvas
 * mode.
 */
#include "game/ui/tutorial/TutorialElementView.h"

#include "engine/loop/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/presentation/buttons/AbstractButton.h"

#include <fmt/format.h>

namespace Halberd {

void TutorialElementView::Describe(TypeBuilder<TutorialElementView>& type)
{
    type.Field("prefix", &Self::prefix);
    type.Field("isStatic", &Self::isStatic);
    type.Field("blink", &Self::blink);
    type.Field("canvasRenderMode", &Self::canvasRenderMode);
    type.Field("hitZones", &Self::hitZones);
    type.Field("targetButton", &Self::_targetButton);
}

void TutorialElementView::SetRef(uint32_t crc)
{
    // Stamped before registering, so the element already counts as current when the event goes
    // out.
    _frame = Time::FrameCount();
    // A prefix of "tile" and a crc of 42 give the key "tile_42".
    Register(fmt::format("{}_{}", prefix, crc));
}

void TutorialElementView::SetRef()
{
    _frame = Time::FrameCount();
    Register(prefix);
}

Handle<UIComponent> TutorialElementView::targetButton() const
{
    return _targetButton;
}

bool TutorialElementView::IsObsolete() const
{
    // An element stamped in frame 100 is current throughout that frame and obsolete from frame
    // 101, unless SetRef stamps it again.
    return !isStatic && _frame != Time::FrameCount();
}

RectTransform* TutorialElementView::FocusZone() const
{
    return hitZones.empty() ? nullptr : hitZones.front().Get();
}

Vector3 TutorialElementView::FocusWorldMiddle() const
{
    // The caller must have checked that FocusZone is not null; FocusScreenMiddle needs the same.
    // Corners 0 and 2 are opposite, so their average is the middle even of a rotated rectangle.
    const std::array<Vector3, 4> corners = FocusZone()->WorldCorners();
    return (corners[0] + corners[2]) / 2.0f;
}

std::optional<Vector3> TutorialElementView::FocusScreenMiddle() const
{
    const RectTransform& zone = *FocusZone();
    if (IsWorldSpace()) {
        const Camera* camera = Camera::Main();
        if (!camera) {
            return std::nullopt;
        }
        return camera->WorldToScreenPoint(FocusWorldMiddle());
    }
    const Rect& rect = zone.LocalRect();
    const Vector3 scale = zone.GetTransform().LossyScale();
    // The rectangle is relative to the pivot, which need not be its middle. With x = -50, a width
    // of 200 and a scale of 2, the middle lies (-50 + 100) * 2 = 100 to the right of the pivot.
    const Vector3 offset{(rect.x + rect.width / 2) * scale.x, (rect.y + rect.height / 2) * scale.y, 0};
    return zone.GetTransform().Position() + offset;
}

void TutorialElementView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    Register(prefix);
}

void TutorialElementView::OnCustomDestroy()
{
    Send(RegisterTutorialEvent::FORGET);
    Super::OnCustomDestroy();
}

void TutorialElementView::OnEnable()
{
    // Before Tessel is ready there is no key and nobody to tell.
    if (blink && !_key.empty()) {
        Send(RegisterTutorialEvent::REGISTER_KEY);
    }
}

void TutorialElementView::OnDisable()
{
    if (blink && !_key.empty()) {
        // The key is kept, so OnEnable can register the element under it again.
        Send(RegisterTutorialEvent::FORGET);
    }
}

void TutorialElementView::Register(std::string key)
{
    _key = std::move(key);
    Send(RegisterTutorialEvent::REGISTER_KEY);
}

void TutorialElementView::Send(int eventId)
{
    Dispatch(New<RegisterTutorialEvent>(eventId, _key, Handle<ITutorialElement>(this)));
}

} // namespace Halberd
