#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/text/TextReadings.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/RewardList.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
}

namespace Vantor {
class IPopup;
}

namespace Halberd {

class CustomText;
class DateModel;
class HB_BaseButton;
class PositionMotionTween;
class StoreModel;
class StoreOffer;
class TutorialModel;

/// The hub's panel for the one offer that the server advertises: its picture, its title and, when it ends, a
/// countdown. It slides in while there is one, slides out when the countdown runs out, waits while a popup is open,
/// and leads to the offer's content. A tutorial hides it, and a purchase of its offer takes it away. The banner is the
/// button's object; the view stays active on its parent, so that a banner that comes later still shows.
class HubBannerView final : public VantorComplientView
{
    DECLARE_TYPE(HubBannerView, VantorComplientView);

public:
    static void Describe(TypeBuilder<HubBannerView>& type);

    /// A countdown in real seconds, which goes on while the game's time is scaled or paused.
    class Timer final : public Object
    {
        DECLARE_TYPE(Timer, Object);

    public:
        /// Raises TickEvent each second, and FinishedEvent once at zero.
        Task<> Tick(float seconds);

        /// The text of `ToStringFormat` with "{:Timer}" filled with the time left, made by its recipe.
        ReadableText ToString() const;
        void Dispose();

        /// The display text, with the placeholder "{:Timer}", kept as its key so that it is made in any language.
        LocalizationKey ToStringFormat;
        Signal<> TickEvent;
        Signal<> FinishedEvent;
        float secondsLeft = 0;
    };

    void Show();
    void Hide();

    const Timer& BannerTimer() const { return *_timer; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void RequestRefresh();
    Task<> RefreshBanner();
    void StopCountdown();
    void OnModelStateChanged(Tessel::ModelState state);
    void OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>& rewards);
    void OnTimerTick();
    void OnTimerFinished();
    void OnBannerClick(int);
    void PopupChangedHandler(IPopup* popup);

    Handle<Image> _bannerImage;
    Handle<CustomText> _titleText;
    Handle<CustomText> _timerText;
    Handle<SceneObject> _timerRoot;
    Handle<HB_BaseButton> _bannerButton;
    Handle<PositionMotionTween> _positionMotionTween;

    Handle<StoreModel> storeModel;
    Handle<DateModel> dateModel;
    Handle<TutorialModel> tutorialModel;

    Ref<Timer> _timer;
    Handle<Routine> currentTimerCo;
};

} // namespace Halberd
