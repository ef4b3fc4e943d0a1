/*
 * Binds the display command at construction and answers it by passing the command's badge kind to
 * the model's SetAsSeen, with no param for a single entry.
 */
#include "game/meta/badges/DisplayBadgeNotificationService.h"

#include "game/data/badges/BadgeNotificationModel.h"

namespace Halberd {

DisplayBadgeNotificationService::DisplayBadgeNotificationService() : _badgeModel(GetModel<BadgeNotificationModel>())
{
    BindCommand(&DisplayBadgeNotificationService::OnDisplayBadgeNotification);
}

void DisplayBadgeNotificationService::OnDisplayBadgeNotification(const DisplayBadgeNotificationCommand& command)
{
    _badgeModel->SetAsSeen(command.BadgeNotificationEnum);
}

} // namespace Halberd
