#pragma once

#include "base/types/Type.h"
#include "engine/notifications/INotifications.h"
#include "platform/notifications/NotificationDisplay.h"
#include "platform/notifications/PushClient.h"

#include <filesystem>
#include <future>
#include <memory>

namespace Engine {

/// The notifications of the desktop. It keeps the local ones that wait, and those that fell due, in the profile, on
/// the game's clock: while the game runs it has the display show each as it falls due, and at the next launch it
/// counts those that fell due while it was closed as delivered, unseen. The remote half is the push service's client.
///
/// Ids of local notifications go on from run to run; those of remote ones count from 0 since the last clear.
class DesktopNotifications final : public Object, public INotifications
{
    DECLARE_TYPE(DesktopNotifications, Object);

public:
    /// Keeps its files in `folder`. `pushServiceUrl` may be empty, for no push service.
    DesktopNotifications(std::filesystem::path folder, std::unique_ptr<NotificationDisplay> display,
                         const std::string& pushServiceUrl);
    ~DesktopNotifications() override;

    /// The game was opened from the delivered notification of this id.
    void MarkLaunchedFrom(int id);

    NotificationDisplay& Display() { return *_display; }

    bool IsInitialized() const override { return _push->IsAvailable(); }
    void Register(RegistrationCallback action, bool registerForRemote) override;
    void Unregister() override;
    void LocalNotificationNow(const Notification& notification) override;
    void ScheduleLocalNotification(const Notification& notification) override;
    void CancelLocalNotification(const Notification& notification) override;
    void CancelLocalNotifications() override;
    void ClearLocalNotifications() override;
    void ClearRemoteNotifications() override;
    std::optional<std::string> GetToken() const override { return _push->Token(); }
    std::vector<Notification> GetLocalNotifications() const override { return _delivered; }
    std::vector<Notification> GetScheduledNotifications() const override { return _scheduled; }
    std::vector<Notification> GetRemoteNotifications() const override { return _remote; }
    void AreNotificationsEnabled(EnabledCallback callback) override;
    void SubscribeToTopic(const std::string& topic) override { _push->Subscribe(topic, true); }
    void UnsubscribeToTopic(const std::string& topic) override { _push->Subscribe(topic, false); }

private:
    void Update();
    /// Moves what is due to the delivered ones; with `isShown` the display shows them.
    void DeliverDue(bool isShown);
    void Deliver(Notification notification, bool isShown);
    void OnToken(const std::string& token);
    void OnMessage(const PushMessage& message);

    void Load();
    /// The game cancels and schedules several at once, and each save waits for the disk: what changed is saved once,
    /// at the next frame or as the game closes.
    void SaveLater() { _isSaveDue = true; }
    /// Hands the save to another thread as the frame begins: the frame's requests go out while it waits for the disk.
    void SaveIfDue();
    /// Saves on this thread, as the game closes: by then the threads of background work may be gone, and a save
    /// handed to them lost.
    void SaveInPlace();
    /// At the frame's end, so that what changed is on the disk from the next frame on, and one save never overtakes
    /// another. A save that failed throws here.
    void FinishSaving();
    /// What the store's file holds.
    std::string StoreText() const;

    std::filesystem::path _folder;
    std::unique_ptr<NotificationDisplay> _display;
    Ref<PushClient> _push;
    std::optional<RegistrationCallback> _onRegistrationEnded;

    std::vector<Notification> _scheduled;
    std::vector<Notification> _delivered;
    std::vector<Notification> _remote;
    int _lastId = 0;
    bool _isSaveDue = false;
    std::future<void> _saving;
};

} // namespace Engine
