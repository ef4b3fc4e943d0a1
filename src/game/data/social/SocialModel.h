#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"

namespace Halberd {

/// The player's sign-in to the platform's game service, and whether this device is linked to it. The link lives in the
/// device's preferences.
class SocialModel : public StateModel
{
    DECLARE_TYPE(SocialModel, StateModel);

public:
    void InvokeLoggedIn() { loggedIn.Execute(); }
    void InvokeLoginFailed() { loginFailed.Execute(); }
    void InvokeLoginStarted() { loginStarted.Execute(); }
    void InvokeLoginCompleted() { loginCompleted.Execute(); }

    bool IsDeviceSocialLinkCompleted() const;

    /// Completing the link also forgets that the player once turned the sign-in down.
    void SetDeviceSocialLinkCompleted(bool isCompleted);

    /// The player turned the sign-in prompt down.
    bool IsDeviceSocialLinkDiscarded() const;
    void SetDeviceSocialLinkDiscarded(bool isDiscarded);

    bool IsSocialLoginPopupRequired() const { return !isLoggedIn; }

    void Reset() override {}

    /// The name of the platform's service on the game server.
    virtual std::string DispatchKey() const = 0;

    /// The preference that holds the device's link.
    virtual std::string GetPlayerPrefsKey() const = 0;

    /// The platform layer is set up (Play Games only).
    bool isReady = false;
    bool isLoggedIn = false;

    /// The player's id at the platform, once signed in.
    std::string authToken;

    /// What proves that sign-in to the game server: the platform's ID token, where it gives one.
    std::string idToken;

    Signal<> loggedIn;
    Signal<> loginFailed;
    Signal<> loginStarted;
    Signal<> loginCompleted;
};

class GooglePlayGamesModel final : public SocialModel
{
    DECLARE_TYPE(GooglePlayGamesModel, SocialModel);

public:
    std::string DispatchKey() const override { return "GooglePlay"; }
    std::string GetPlayerPrefsKey() const override;
};

class GameCenterModel final : public SocialModel
{
    DECLARE_TYPE(GameCenterModel, SocialModel);

public:
    std::string DispatchKey() const override { return "GameCenter"; }
    std::string GetPlayerPrefsKey() const override;
};

} // namespace Halberd
