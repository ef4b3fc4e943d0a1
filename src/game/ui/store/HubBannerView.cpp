/*
 * Keeps a sliding banner in step with the offer held in the store model's hubBanner. Model
 * signals, readiness and enabling all lead through RequestRefresh to RefreshBanner, which either
 * hides the button's object or fills in the title, starts the countdown, slides the banner in and
 * sets the picture a moment later. The countdown runs on the shared Routiner and reports through
 * the Timer's events, which update the text and finally slide the banner out. A click makes the
 * offer current and changes the game state, and open popups pause the slide.
 */
#include "game/ui/store/HubBannerView.h"

#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "framework/core/GameParts.h"
#include "framework/core/Routiner.h"
#include "framework/extensions/ImageExtensions.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/Localization.h"
#include "game/data/store/HubBannerConfig.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/text/StringExtension.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/motion/tweens/PositionTweens.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/store/StorePictures.h"

namespace Halberd {
namespace {

constexpr char END_IN_KEY[] = "HUB_BANNER_END_IN";

/// Seconds of game time between the slide and the picture.
constexpr float PICTURE_DELAY = 0.2f;

} // namespace

Task<> HubBannerView::Timer::Tick(float seconds)
{
    const double endTime = Time::RealTime() + seconds;
    while (true) {
        const double left = endTime - Time::RealTime();
        // A duration of zero or less must not reach std::clamp, whose upper bound may not lie
        // below its lower one. It gives 0 instead, so the countdown finishes on its first pass
        // without waiting.
        secondsLeft = seconds > 0 ? std::clamp(static_cast<float>(left), 0.0f, seconds) : 0;
        // The tick comes before the check for the end, so listeners also see the final 0.
        TickEvent.Execute();
        if (secondsLeft <= 0) {
            FinishedEvent.Execute();
            co_return;
        }
        co_await WaitRealSeconds(1);
    }
}

ReadableText HubBannerView::Timer::ToString() const
{
    // The cast drops the fraction, so 59.9 seconds left is formatted as 59.
    return ToStringFormat.Replace("{:Timer}", StringFormatHelper::SecondToTime(static_cast<int>(secondsLeft)));
}

void HubBannerView::Timer::Dispose()
{
    TickEvent.Dispose();
    FinishedEvent.Dispose();
}

void HubBannerView::Describe(TypeBuilder<HubBannerView>& type)
{
    type.Field("bannerImage", &Self::_bannerImage).Required();
    type.Field("titleText", &Self::_titleText).Required();
    type.Field("timerText", &Self::_timerText).Required();
    type.Field("timerRoot", &Self::_timerRoot).Required();
    type.Field("bannerButton", &Self::_bannerButton).Required();
    type.Field("positionMotionTween", &Self::_positionMotionTween).Required();
}

void HubBannerView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    dateModel = GetTesselModel<DateModel>(this);
    storeModel = GetTesselModel<StoreModel>(this);
    tutorialModel = GetModel<TutorialModel>();

    _timer = New<Timer>();
    _timer->TickEvent.Bind({this, &Self::OnTimerTick});
    _timer->FinishedEvent.Bind({this, &Self::OnTimerFinished});
    _timer->ToStringFormat = LocalizationKey(END_IN_KEY);

    storeModel->stateChanged.Bind({this, &Self::OnModelStateChanged});
    // Unbinding first keeps this handler bound just once, even if it was bound before.
    storeModel->hubBannerUpdated.Unbind({this, &Self::RequestRefresh});
    storeModel->hubBannerUpdated.Bind({this, &Self::RequestRefresh});
    // The model may already be ready with a banner, in which case waiting for a signal could leave
    // it unshown.
    RequestRefresh();

    _bannerButton->InitButton();
    _bannerButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnBannerClick}});
    _bannerButton->ChangeState(ButtonStateEnum::NORMAL);
    Popup().currentPopupChanged.Add({this, &Self::PopupChangedHandler});
}

void HubBannerView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The models are fetched in OnCustomTesselReady, so the handle is null if the view is
    // destroyed before that has run.
    if (storeModel) {
        storeModel->hubBannerUpdated.Unbind({this, &Self::RequestRefresh});
        storeModel->stateChanged.UnbindAll(this);
        storeModel->offerPurchased.UnbindAll(this);
    }
    // The countdown was not started through this view's StartRoutine, so it is stopped by hand,
    // and before the Timer's events are disposed of.
    StopCountdown();
    if (_timer) {
        _timer->Dispose();
    }
    _timerText = nullptr;
    Popup().currentPopupChanged.RemoveAll(this);
    ImageExtensions::Unload(_bannerImage.Get());
}

void HubBannerView::OnEnable()
{
    Super::OnEnable();
    // Enabling can come before the models are there; OnCustomTesselReady then makes the first
    // request itself.
    if (!storeModel) {
        return;
    }
    _positionMotionTween->ResetClip(true);
    RequestRefresh();
}

void HubBannerView::OnDisable()
{
    Super::OnDisable();
    // A refresh that is still waiting to set its picture ends here; OnEnable starts a new one from
    // the beginning.
    StopAllRoutines();
}

void HubBannerView::Show()
{
    _positionMotionTween->PlayForward();
}

void HubBannerView::Hide()
{
    _positionMotionTween->PlayBackward();
}

// Requests made while the view is disabled or inactive are dropped and not queued, because
// OnEnable asks again and reads the model as it is by then.
void HubBannerView::RequestRefresh()
{
    if (IsEnabled() && Owner().IsActiveInHierarchy()) {
        StartRoutine(RefreshBanner());
    }
}

void HubBannerView::OnModelStateChanged(Tessel::ModelState)
{
    RequestRefresh();
}

void HubBannerView::StopCountdown()
{
    if (currentTimerCo) {
        GameAccessor::Routiner().Stop(currentTimerCo);
    }
    currentTimerCo = nullptr;
}

Task<> HubBannerView::RefreshBanner()
{
    const bool isTutorial = tutorialModel && tutorialModel->IsTutorialRunning();
    const Ref<HubBannerConfig> config = storeModel->hubBanner;
    const Ref<StoreOffer> offer = config ? config->storeOffer : nullptr;
    // A single test covers a model that is not ready, a missing config or offer, and a running
    // tutorial. Only the button's object is switched off, so this view can still react to later
    // signals.
    if (storeModel->State() != Tessel::ModelState::READY || !offer || isTutorial) {
        _bannerButton->Owner().SetActive(false);
        co_return;
    }

    // Refreshes can follow one another for the same banner, so the check prevents a second
    // binding. OnOfferPurchased unbinds itself, and the next refresh that has an offer binds it
    // again.
    if (!storeModel->offerPurchased.HasCallback({this, &Self::OnOfferPurchased})) {
        storeModel->offerPurchased.Bind({this, &Self::OnOfferPurchased});
    }
    // The config's own title takes precedence; the offer's name key serves when that title is
    // empty.
    const std::string title = Localization::Get(config->titleText.empty() ? offer->nameKey : config->titleText);
    _titleText->SetText(StringExtension::RemoveLineJump(title));

    _bannerButton->Owner().SetActive(true);
    const bool hasEnd = !offer->endDate.empty();
    _timerRoot->SetActive(hasEnd);
    if (hasEnd) {
        // There is one Timer for the view, so an earlier countdown must stop first or two routines
        // would write to the same secondsLeft.
        StopCountdown();
        // The current time is asked for in the offer's own time-zone mode so that both sides of
        // the subtraction match. An end at 12:00 seen at 11:30 gives 1800 seconds.
        const TimeSpan left = DateTime::Parse(offer->endDate) - dateModel->GetCurrentDateTime(offer->isTimeZoneGlobal);
        currentTimerCo = GameAccessor::Routiner().Start(_timer->Tick(static_cast<float>(left.TotalSeconds())));
    }
    _positionMotionTween->PlayForward();
    // A popup may have come and gone while the view was hidden.
    _positionMotionTween->Pause(Popup().CurrentPopup() != nullptr);

    // The local Refs keep the config and offer alive across this wait, even if a purchase sets
    // hubBanner to null meanwhile.
    co_await WaitSeconds(PICTURE_DELAY);
    _bannerImage->SetSprite(StorePictures::Load(config->iconPath));
    _bannerImage->MarkMeshDirty();
    Layout::Flush();
}

void HubBannerView::OnTimerTick()
{
    // OnCustomDestroy clears this handle, so a late tick changes nothing.
    if (_timerText) {
        _timerText->SetText(_timer->ToString());
    }
}

void HubBannerView::OnTimerFinished()
{
    Hide();
}

void HubBannerView::OnBannerClick(int)
{
    const Ref<StoreOffer> offer = storeModel->hubBanner ? storeModel->hubBanner->storeOffer : nullptr;
    if (!offer) {
        return;
    }
    // The offer is made current before the state change, so that the state being entered can
    // already find it in the model.
    storeModel->SetCurrentStoreOffer(offer);
    const auto context = New<OfferContentStateContext>(offer->reference);
    if (offer->type == StoreOfferTypeEnum::GACHA) {
        StateMachine().ChangeState<GachaContentState>(context);
    } else {
        StateMachine().ChangeState<StoreContentState>(context);
    }
}

void HubBannerView::OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>&)
{
    const Ref<StoreOffer> banner = storeModel->hubBanner ? storeModel->hubBanner->storeOffer : nullptr;
    if (!banner) {
        storeModel->offerPurchased.Unbind({this, &Self::OnOfferPurchased});
        return;
    }
    // The signal reports purchases of other offers too, so the identifiers are compared. On a
    // match hubBanner becomes null, which sends the next RefreshBanner into its hiding branch, and
    // a slide in progress is cut short.
    if (offer.identifier == banner->identifier) {
        storeModel->offerPurchased.Unbind({this, &Self::OnOfferPurchased});
        storeModel->hubBanner = nullptr;
        if (_positionMotionTween->IsPlaying()) {
            _positionMotionTween->Skip();
        }
    }
}

void HubBannerView::PopupChangedHandler(IPopup* popup)
{
    if (!IsEnabled() || !Owner().IsActiveInHierarchy() || !storeModel->hubBanner) {
        return;
    }
    _positionMotionTween->Pause(popup != nullptr);
}

} // namespace Halberd
