#pragma once

#include "framework/game/Service.h"
#include "game/data/badges/BadgeNotificationEnum.h"
#include "game/data/guild/war/GuildPvpState.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class BadgeNotificationModel;
class CampaignsConfigModel;
class DateModel;
class EventModel;
class GuildConfig;
class GuildModel;
class MailBoxModel;
class OrdersConfigModel;
class PlayerProgressionModel;
class StoreModel;
enum class UnlockableType : uint32_t;

/// Keeps the "new" marks of the hub, the guild and the other screens: loads and saves them in the device's
/// preferences, and marks things new or seen as the progression, the store, the mail, the events and the guild change.
class BadgeNotificationService final : public RuntimeService
{
    DECLARE_TYPE(BadgeNotificationService, RuntimeService);

public:
    BadgeNotificationService();

    /// The preference that keeps one kind.
    static std::string PreferenceKey(BadgeNotificationEnum badge);

private:
    void Update() override;
    void OnReset() override;
    void OnTesselReady();

    void LoadNotificationDatas();
    void QueueSave();
    void SaveNotificationDatas();

    void ApplicationStateChangedHandler(StateController* previous, StateController& next);
    void CheckEvents();
    void CheckGacha();
    void PlayerUnlockableReached(const std::vector<UnlockableType>& unlockables);
    void ChapterObjectivesCountChangedHandler(uint32_t chapterId, int count);
    void PlayerPortraitAvailableHandler(uint32_t itemId);
    void MailUpdatedHandler(const std::string& mailId);
    void HubInfoUpdated();
    void GuildHubInfoUpdated();
    void AssignmentUnlockedHandler();
    void RealTimeMessageReceivedHandler();
    void TokenRequestedHandler(uint32_t soldierId);

    void CheckGuildWarState(GuildPvpState state);
    void CheckTokenRequests(const GuildConfig& guild);
    void CheckWarLeaderboard(int rank);
    void CheckAssignments();
    void CheckTokenRequestPending(const GuildConfig& guild);
    void SetGuildNewUnlessInGuildHub();
    static bool IsCurrentState(const TypeInfo& state);

    Handle<BadgeNotificationModel> _badgeModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<OrdersConfigModel> _ordersModel;
    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<MailBoxModel> _mailBoxModel;
    Handle<StoreModel> _storeModel;
    Handle<EventModel> _eventModel;
    Handle<DateModel> _dateModel;

    /// Several changes in one frame make one save, in the frame update.
    bool _isSaveRequested = false;
};

} // namespace Halberd
