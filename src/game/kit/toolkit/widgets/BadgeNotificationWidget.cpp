/*
 * Shows or hides a badge on the owner object according to what a model reports as new. Init stores
 * the model and the id, and while the widget is enabled it listens to the model's update signal. A
 * matching update, an enable or a change of the veto leads to AutoRefresh, which asks the model
 * and passes the answer to Display. The badge object is made from the model's template when it
 * first has to be shown, and is switched on and off from then on. Without a model, refreshes do
 * nothing.
 */
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/data/badges/BadgeNotificationModel.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Given to SetSizeDelta for both width and height, so these are canvas units and not factors.
constexpr float SCALE_NORMAL = 24;
constexpr float SCALE_HUB = 48;

// Where each type of badge sits in its widget's corner, in canvas units.
constexpr Vector2 CLASSIC_MARGIN_VECTOR{-6, -3};
constexpr Vector2 CLASSIC_WITH_SHADOW_MARGIN_VECTOR{2, 4};
constexpr Vector2 ICON_MARGIN_VECTOR{-12, -24};
constexpr Vector2 ICON_SMALL_MARGIN_VECTOR{-6, 0};
constexpr Vector2 TEXT_MARGIN_VECTOR{26, 12};
constexpr Vector2 HEADER_HUB_BUTTON{-100, -12};

// CLASSIC has no case of its own and takes the default, as would a new type that is added without
// one.
Vector2 MarginOf(BadgeNotificationTypeEnum type)
{
    switch (type) {
    case BadgeNotificationTypeEnum::CLASSIC_WITH_SHADOW:
        return CLASSIC_WITH_SHADOW_MARGIN_VECTOR;
    case BadgeNotificationTypeEnum::ICON:
        return ICON_MARGIN_VECTOR;
    case BadgeNotificationTypeEnum::ICON_SMALL:
        return ICON_SMALL_MARGIN_VECTOR;
    case BadgeNotificationTypeEnum::TEXT:
        return TEXT_MARGIN_VECTOR;
    case BadgeNotificationTypeEnum::HEADER_BUTTON:
        return HEADER_HUB_BUTTON;
    default:
        return CLASSIC_MARGIN_VECTOR;
    }
}

} // namespace

void BadgeNotificationWidget::Describe(TypeBuilder<BadgeNotificationWidget>& type)
{
    // The model and the badge id are not among the authored fields; they come from Init alone.
    type.Field("notificationType", &Self::_notificationType);
    type.Field("badgeType", &Self::_badgeType);
    type.Field("scaleType", &Self::_scaleType);
    type.Field("isHidden", &Self::_isHidden);
}

void BadgeNotificationWidget::Init(Handle<BadgeNotificationModel> model, std::string badgeId)
{
    // Unbinds from the old model while the handle still leads to it; otherwise its signal would go
    // on calling this widget after a change of model. On the first Init there is no model and this
    // does nothing.
    FollowModel(false);
    _badgeNotificationModel = model;
    _badgeId = std::move(badgeId);
    // An inactive widget is not bound here but in OnEnable.
    FollowModel(IsActiveAndEnabled());
    AutoRefresh();
}

void BadgeNotificationWidget::Init(Handle<BadgeNotificationModel> model, BadgeNotificationEnum badgeType,
                                   std::string badgeId)
{
    // Set before the inner Init, which refreshes at once and would otherwise ask the model about
    // the former type.
    _badgeType = badgeType;
    Init(model, std::move(badgeId));
}

void BadgeNotificationWidget::Init(Handle<BadgeNotificationModel> model, BadgeNotificationTypeEnum notificationType,
                                   BadgeNotificationEnum badgeType, BadgeNotificationScaleEnum scaleType,
                                   std::string badgeId)
{
    // These two also come first: the refresh may create the badge, and CreateBadge is where they
    // are read. They shape a badge that is still to be created, not one that exists.
    _notificationType = notificationType;
    _scaleType = scaleType;
    Init(model, badgeType, std::move(badgeId));
}

void BadgeNotificationWidget::SetHidden(bool isHidden)
{
    _isHidden = isHidden;
    AutoRefresh();
}

void BadgeNotificationWidget::AutoRefresh()
{
    // With type NONE there is nothing to ask the model about, and a badge that exists stays as it
    // is.
    if (!_badgeNotificationModel || _badgeType == BadgeNotificationEnum::NONE) {
        return;
    }
    try {
        // The veto only takes away: new and hidden gives false, and so does not new and not
        // hidden.
        Display(_badgeNotificationModel->IsNew(_badgeType, _badgeId) && !_isHidden);
    } catch (const std::exception& exception) {
        // A failure ends here, so that it does not reach the caller of Init or the signal that led
        // to the refresh.
        LiveLogger::LogError(
            fmt::format("[BadgeNotificationWidget] AutoRefresh failed. Reason: {} badgeType", exception.what()));
    }
}

void BadgeNotificationWidget::Display(bool isActive)
{
    if (!_badgeNotificationModel) {
        return;
    }
    // Created on first need, so a widget whose thing is never new adds no object to the scene.
    if (isActive && !_badgeSceneObject) {
        CreateBadge();
    }
    // Null when no badge was needed so far or the template is missing; the signal is then not
    // raised either.
    if (_badgeSceneObject) {
        _badgeSceneObject->SetActive(isActive);
        _badgeNotificationModel->badgeNotificationTransformUpdated.Execute(&Owner(), isActive);
    }
}

/// What the model said while the widget was hidden, such as mail that came behind a loading screen, shows once it is
/// back.
void BadgeNotificationWidget::OnEnable()
{
    FollowModel(true);
    AutoRefresh();
}

void BadgeNotificationWidget::FollowModel(bool follows)
{
    if (_badgeNotificationModel) {
        _badgeNotificationModel->badgeNotificationUpdated.SetBound({this, &Self::BadgeNotificationUpdatedHandler},
                                                                   follows);
    }
}

void BadgeNotificationWidget::BadgeNotificationUpdatedHandler(BadgeNotificationEnum kind)
{
    // The signal tells the kind but not the id, so widgets of the same kind each ask the model
    // again about their own id.
    if (kind == _badgeType) {
        AutoRefresh();
    }
}

void BadgeNotificationWidget::CreateBadge()
{
    if (!_badgeNotificationModel->badgeTemplate) {
        // The handle stays null, so the next refresh that wants the badge tries again.
        LiveLogger::LogError(fmt::format("The badge template is missing, so '{}' shows no badge", Owner().Name()));
        return;
    }
    _badgeSceneObject = &Instantiate(*_badgeNotificationModel->badgeTemplate, &Owner());
    RectTransform& rect = RectTransform::Of(*_badgeSceneObject);
    rect.SetAnchoredPosition(MarginOf(_notificationType));
    rect.SetSizeDelta(Vector2(_scaleType == BadgeNotificationScaleEnum::HUB ? SCALE_HUB : SCALE_NORMAL));
}

} // namespace Halberd
