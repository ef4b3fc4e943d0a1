#pragma once

#include "game/data/tracking/AppTrackingTransparencyStatus.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class NameRegistrationModel;
class SocialModel;
class TrackingModel;
struct ProfanityCheckerResponse;

/// Reports a sign-in to the platform's game service. Each platform's tracker listens only in a build for it.
class PlatformAuthTracker : public AttributedTracker
{
    DECLARE_TYPE(PlatformAuthTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "player.authentication";

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

protected:
    /// `provider` as the event names it; nothing is bound unless `isTargeted`.
    PlatformAuthTracker(Handle<SocialModel> socialModel, bool isTargeted, std::string provider);

private:
    void OnLoggedIn();

    Handle<SocialModel> _socialModel;
    std::string _provider;
};

class GoogleAuthTracker final : public PlatformAuthTracker
{
    DECLARE_TYPE(GoogleAuthTracker, PlatformAuthTracker);

public:
    GoogleAuthTracker();
};

class GameCenterAuthTracker final : public PlatformAuthTracker
{
    DECLARE_TYPE(GameCenterAuthTracker, PlatformAuthTracker);

public:
    GameCenterAuthTracker();
};

/// Reports the platform's tracking-permission popup as it is about to show, and each settled answer.
class IosAttPopupTracker final : public AttributedTracker
{
    DECLARE_TYPE(IosAttPopupTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "player.attpopup";

    IosAttPopupTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnPopupStarted();
    void OnStatusConfirmed(AppTrackingTransparencyStatus status);

    Handle<TrackingModel> _trackingModel;
};

/// Reports the moderation's verdict on the name that the player typed.
class NameRegistrationTracker final : public AttributedTracker
{
    DECLARE_TYPE(NameRegistrationTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "NAME_REGISTRATION";

    NameRegistrationTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnNameModerated(const ProfanityCheckerResponse& response);

    Handle<NameRegistrationModel> _nameRegistrationModel;
};

/// Passes on the log lines that the game asks the tracking model to transmit.
class DebugTracker final : public AttributedTracker
{
    DECLARE_TYPE(DebugTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "player.debug";

    DebugTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnLogsRequested(const std::string& severity, const std::string& action, const std::string& info);

    Handle<TrackingModel> _trackingModel;
};

} // namespace Halberd
