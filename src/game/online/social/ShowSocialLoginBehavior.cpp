#include "game/online/social/ShowSocialLoginBehavior.h"

#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/bundles/WaitForBundle.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/connection/SocialConnectModel.h"
#include "game/data/social/SocialModel.h"
#include "game/online/social/PlatformSignInPrompt.h"
#include "game/online/social/SocialLoginHelper.h"
#include "game/online/social/SocialStrategyPickHelper.h"

namespace Halberd {
namespace {

struct ClosedWatch final : Object
{
    void OnClosed(IPopup&) { isClosed = true; }
    bool isClosed = false;
};

/// Outlives a popup that is destroyed as it is turned down.
struct CancelWatch final : Object
{
    explicit CancelWatch(bool& canceled) : isCanceled(canceled) {}
    void OnCanceled() { isCanceled = true; }
    bool& isCanceled;
};

} // namespace

ShowSocialLoginBehavior::ShowSocialLoginBehavior()
    : _socialModel(SocialStrategyPickHelper::GetSocialModel()),
      _socialConnectModel(GetTesselModel<SocialConnectModel>(nullptr))
{
}

Task<> ShowSocialLoginBehavior::Run()
{
    const Ref<ShowSocialLoginBehavior> keepAlive = this;
    _socialModel->InvokeLoginStarted();
    if (!Global<SharedSymbols>().IS_IN_EDITOR) {
        co_await WaitForBundle(GAME_INFO_BUNDLE);
    }
    _loginHelper = New<SocialLoginHelper>(_socialConnectModel, _socialModel);
    _loginHelper->Login();

    const std::vector<Handle<Routine>> waits = {
        StartRoutine(*this, WaitForConnect()),
        StartRoutine(*this, WaitForUserCancel()),
        StartRoutine(*this, WaitForLoginFailed()),
        StartRoutine(*this, WaitForForceCancel()),
    };
    co_await WaitUntil([&] { return std::ranges::any_of(waits, [](const Handle<Routine>& wait) { return !wait; }); });
}

/// A restart takes the account-link model away with its session: the wait then ends with nothing to announce.
Task<> ShowSocialLoginBehavior::WaitForConnect()
{
    co_await WaitUntil([this] { return !_socialConnectModel || _socialConnectModel->IsConnected(); });
    if (_socialConnectModel) {
        _socialModel->InvokeLoginCompleted();
    }
}

Task<> ShowSocialLoginBehavior::WaitForUserCancel()
{
    if (!Global<SharedSymbols>().IS_TARGETING_ANDROID) {
        co_await WaitUntil([] { return false; });
    }
    // Only the Play Games sign-in popup can be turned down. With no popup or another in front, the wait ends now.
    const Handle<IPopup> current = Popup().CurrentPopup();
    auto* prompt = current ? dynamic_cast<PlatformSignInPrompt*>(current.Get()) : nullptr;
    if (!prompt) {
        co_return;
    }
    bool isCanceled = false;
    const auto watch = New<CancelWatch>(isCanceled);
    prompt->canceled.Bind({watch.Get(), &CancelWatch::OnCanceled});
    co_await WaitUntil([&] { return isCanceled; });
    _socialModel->SetDeviceSocialLinkDiscarded(true);
    _socialModel->InvokeLoginCompleted();
}

Task<> ShowSocialLoginBehavior::WaitForLoginFailed()
{
    _socialModel->loginFailed.Bind({this, &ShowSocialLoginBehavior::OnLoginFailed});
    co_await WaitUntil([this] { return _hasLoginFailed; });

    // The failure's handling may open a popup, which becomes current a frame later.
    co_await NextFrame();
    const Handle<IPopup> current = Popup().CurrentPopup();
    if (current) {
        const auto watch = New<ClosedWatch>();
        current->closed.Add({watch.Get(), &ClosedWatch::OnClosed});
        co_await WaitUntil([&] { return watch->isClosed || !current; });
    }
    // Without a popup the end is announced at once, so that tap-to-play takes taps again.
    _socialModel->InvokeLoginCompleted();
}

Task<> ShowSocialLoginBehavior::WaitForForceCancel()
{
    co_await WaitUntil([this] { return _forceCancelStarted; });
    _socialModel->InvokeLoginCompleted();
}

} // namespace Halberd
