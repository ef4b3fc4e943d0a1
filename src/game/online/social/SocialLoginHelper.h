#pragma once

#include "base/object/Handle.h"
#include "base/types/Type.h"

namespace Halberd {

class SocialConnectModel;
class SocialModel;

/// One attempt at the platform's sign-in, by the sign-in prompt of the start-up.
class SocialLoginHelper final : public Object
{
    DECLARE_TYPE(SocialLoginHelper, Object);

public:
    SocialLoginHelper(Handle<SocialConnectModel> socialConnectModel, Handle<SocialModel> socialModel);

    /// Opens the Play Games sign-in, starts the Game Center one, or announces at once that there is none to make.
    void Login();

private:
    bool IsNeeded() const;
    void OnGameCenterLoggedIn();
    void OnGameCenterLoginFailed();
    void StopListening();
    void DispatchConnect() const;
    static void OpenSignInPopup();

    Handle<SocialConnectModel> _socialConnectModel;
    Handle<SocialModel> _socialModel;
};

} // namespace Halberd
