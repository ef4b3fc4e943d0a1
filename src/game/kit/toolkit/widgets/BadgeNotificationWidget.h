#pragma once

#include "base/types/Enum.h"
#include "engine/scene/Component.h"
#include "game/data/badges/BadgeNotificationEnum.h"

namespace Halberd {

class BadgeNotificationModel;

/// What the badge sits on, which decides its distance from the corner.
enum class BadgeNotificationTypeEnum
{
    CLASSIC,
    CLASSIC_WITH_SHADOW,
    ICON,
    ICON_SMALL,
    TEXT,
    HEADER_BUTTON
};
ENUM_NAMES(BadgeNotificationTypeEnum, CLASSIC, CLASSIC_WITH_SHADOW, ICON, ICON_SMALL, TEXT, HEADER_BUTTON)

enum class BadgeNotificationScaleEnum
{
    NORMAL,
    HUB
};
ENUM_NAMES(BadgeNotificationScaleEnum, NORMAL, HUB)

/// Puts a marker on its object while the model says that one thing is new.
class BadgeNotificationWidget final : public Component
{
    DECLARE_TYPE(BadgeNotificationWidget, Component);

public:
    static void Describe(TypeBuilder<BadgeNotificationWidget>& type);

    /// `badgeId` names one thing of the feature, and is empty for the whole. What is left out stays as authored.
    void Init(Handle<BadgeNotificationModel> model, std::string badgeId = {});
    void Init(Handle<BadgeNotificationModel> model, BadgeNotificationEnum badgeType, std::string badgeId = {});
    void Init(Handle<BadgeNotificationModel> model, BadgeNotificationTypeEnum notificationType,
              BadgeNotificationEnum badgeType, BadgeNotificationScaleEnum scaleType, std::string badgeId = {});

    BadgeNotificationEnum BadgeType() const { return _badgeType; }

    /// The owner's veto.
    void SetHidden(bool isHidden);
    void AutoRefresh();
    /// Overrules the model until the next refresh.
    void Display(bool isActive);

private:
    void OnEnable() override;
    void OnDisable() override { FollowModel(false); }

    void FollowModel(bool follows);
    void BadgeNotificationUpdatedHandler(BadgeNotificationEnum kind);
    void CreateBadge();

    BadgeNotificationTypeEnum _notificationType = BadgeNotificationTypeEnum::CLASSIC;
    BadgeNotificationEnum _badgeType = BadgeNotificationEnum::NONE;
    BadgeNotificationScaleEnum _scaleType = BadgeNotificationScaleEnum::NORMAL;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Handle<SceneObject> _badgeSceneObject;
    std::string _badgeId;
    bool _isHidden = false;
};

} // namespace Halberd
