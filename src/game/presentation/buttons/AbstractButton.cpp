#include "game/presentation/buttons/AbstractButton.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameAccessor.h"
#include "game/presentation/buttons/ButtonsModel.h"

namespace Halberd {
namespace {

struct PressedButton
{
    Handle<AbstractButton> currentlyClickedButton;
};

template <class T>
void CollectIfEmpty(std::vector<Handle<T>>& list, SceneObject& root)
{
    if (list.empty()) {
        const std::vector<T*> found = root.GetComponentsInChildren<T>(Inactive::INCLUDE);
        list.assign(found.begin(), found.end());
    }
}

} // namespace

Text* ButtonGraphics::TextAt(int index) const
{
    return HasIndex(texts, index) ? texts[index].Get() : nullptr;
}

Image* ButtonGraphics::ImageAt(int index) const
{
    return HasIndex(images, index) ? images[index].Get() : nullptr;
}

void AbstractButton::Describe(TypeBuilder<AbstractButton>& type)
{
    type.Field("targetGraphic", &Self::_targetGraphic);
    type.Field("defaultSprite", &Self::defaultSprite);
    type.Field("defaultColor", &Self::defaultColor);
    type.Property(
        "textComponents", [](const Self& button) { return button._graphics.texts; },
        [](Self& button, std::vector<Handle<Text>> texts) { button._graphics.texts = std::move(texts); });
    type.Property(
        "imageComponents", [](const Self& button) { return button._graphics.images; },
        [](Self& button, std::vector<Handle<Image>> images) { button._graphics.images = std::move(images); });
    UIEvent<int>::DescribeAs(type, "onClick", &Self::onClick);
    UIEvent<bool>::DescribeAs(type, "onPress", &Self::onPress);
    type.Field("interactable", &Self::interactable);
}

Image* AbstractButton::GetImage() const
{
    return Cast<Image>(_targetGraphic);
}

void AbstractButton::SetImage(Image* image)
{
    _targetGraphic = image;
}

void AbstractButton::OnPointerDown(const PointerEvent& event)
{
    if (IsInteractable() && TryHoldPress()) {
        _isPointerDown = true;
        Press(true);
    }
}

void AbstractButton::OnPointerUp(const PointerEvent& event)
{
    if (!std::exchange(_isPointerDown, false)) {
        return;
    }
    if (IsInteractable()) {
        // The press stays held for the click that follows.
        Press(false);
    } else {
        ReleasePress();
    }
}

void AbstractButton::OnPointerClick(const PointerEvent& event)
{
    if (!IsInteractable()) {
        return;
    }
    const float reach = DRAG_THRESHOLD * static_cast<float>(Global<Screen>().Width());
    const bool isDrag = Math::Distance(event.pressPosition, event.position) >= reach;
    const bool isSpam = _lastTimeSincePressed && Time::Now() - *_lastTimeSincePressed <= SPAMMING_SHIELD_DELAY;
    if (isDrag || isSpam) {
        ReleasePress();
        Press(false);
    } else if (CanClickButton()) {
        ReleasePress();
        _lastTimeSincePressed = Time::Now();
        Click();
    }
}

void AbstractButton::OnPointerExit(const PointerEvent& event)
{
    _isPointerInside = false;
    // Also when it is no longer interactable: a press that stayed held would lock every button.
    ReleasePress();
    if (IsInteractable()) {
        Press(false);
    }
}

void AbstractButton::OnCanvasGroupChanged()
{
    _canvasGroupAllowInteraction = CanvasGroup::AllowsInteraction(Owner());
}

void AbstractButton::OnCreate()
{
    if (!_targetGraphic) {
        _targetGraphic = GetComponent<Graphic>();
    }
    Graphics();
}

void AbstractButton::OnDisable()
{
    _isPointerDown = false;
    _isPointerInside = false;
    ReleasePress();
}

void AbstractButton::OnParentChanged()
{
    _scrollRect.Reset();
    OnCanvasGroupChanged();
}

const ButtonGraphics& AbstractButton::Graphics()
{
    CollectIfEmpty(_graphics.texts, Owner());
    CollectIfEmpty(_graphics.images, Owner());
    return _graphics;
}

bool AbstractButton::TryHoldPress()
{
    Handle<AbstractButton>& holder = Global<PressedButton>().currentlyClickedButton;
    if (holder) {
        return false;
    }
    holder = this;
    return true;
}

void AbstractButton::ReleasePress()
{
    Handle<AbstractButton>& holder = Global<PressedButton>().currentlyClickedButton;
    if (holder == this) {
        holder.Reset();
    }
}

bool AbstractButton::CanClickButton() const
{
    return Global<PressedButton>().currentlyClickedButton == this && ClickAllowedByExternalBlockers();
}

bool AbstractButton::ClickAllowedByExternalBlockers() const
{
    const Handle<ButtonsModel> model = GameAccessor::GetModel<ButtonsModel>();
    const AbstractButton* awaited = model ? model->targetButtonToWait.Get() : nullptr;
    return !awaited || &awaited->Owner() == &Owner();
}

void AbstractButton::ForwardDrag(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event)
{
    if (!_scrollRect && Owner().Parent()) {
        _scrollRect = Owner().Parent()->GetComponentInParent<ScrollView>();
    }
    if (_scrollRect && _scrollRect->IsActiveAndEnabled()) {
        (*_scrollRect.*handler)(event);
    }
}

} // namespace Halberd
