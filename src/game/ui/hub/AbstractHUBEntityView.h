#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/ui/text/TextReadings.h"
#include "game/data/kinds/UnlockableType.h"
#include "game/data/localization/TranslationTuple.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/presentation/buttons/AbstractStateButton.h"

namespace Engine {
class Image;
class Material;
class Text;
} // namespace Engine

namespace Tessel {
class Timer;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

class BadgeNotificationModel;
class BadgeNotificationWidget;
class DateModel;
class HB_BaseButton;
class LocalizationModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierConfig;
class SoldiersConfigModel;
class UISoldier;
class UISoldiersModel;
class UIChromaticBehaviour;
class UnlockablesConfigModel;
struct CultureInfoEx;

/// A sign of the hub's room that leads to one feature. It is coming soon (the feature has no unlock rule), locked
/// (grey, with the level it needs and a gauge of the way there) or unlocked (coloured, and its buttons work). A locked
/// or coming-soon sign answers a click with a floating text only.
class AbstractHUBEntityView : public VantorComplientView
{
    DECLARE_TYPE(AbstractHUBEntityView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractHUBEntityView>& type);

    /// The unlockable that opens the feature. Entries whose feature is always open have none, and carry no gauge.
    virtual UnlockableType unlockableType() const = 0;

    /// The level gauge's values for a player of `playerLevel` on the way to `requiredLevel`.
    struct GaugeValues
    {
        int chunkCount = 0;
        float chunkWidth = 0;
        float hp = 0;
    };
    static GaugeValues LevelGaugeValues(float width, int requiredLevel, int playerLevel);

protected:
    void OnCustomTesselReady() override;
    void OnCustomViewInitialized() override;
    void OnCustomDestroy() override;

    virtual void InitializationComplete();
    virtual bool IsUnlocked() const;
    virtual bool IsComingSoon() const;
    virtual void OnUnlockableReached(const std::vector<UnlockableType>& types);
    virtual void OnNormalButtonClick(int index);
    virtual void DisplayBadgeNotification() {}

    void SetButtonsState(ButtonStateId state);

    Handle<BadgeNotificationWidget> badgeNotification;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Handle<UnlockablesConfigModel> _unlockablesConfigModel;
    Handle<LocalizationModel> _localizationModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;

private:
    void SetUpLockedLook();
    void TintImages(Color white, Color colour);
    void RefreshLevelGauge(int playerLevel = 0);
    void RefreshLockText();
    void OnLocalizationUpdated(const CultureInfoEx& culture);
    void OnPlayerUnlockables(const std::vector<UnlockableType>& types) { OnUnlockableReached(types); }
    void StopFollowingProgression();
    void ShowUnlockedLook();
    void ShowLockedLook();
    void CreateFloatingTextAnchor();
    void CheckBadge(const StateController* state);
    void ApplicationStateChangedHandler(StateController* fromState, StateController& toState);
    void OnLockedButtonClick(int index);
    ReadableText LevelRequirementText() const;

    std::vector<Handle<SceneObject>> _lockedObjects;
    std::vector<Handle<SceneObject>> _unlockedObjects;
    std::vector<Handle<Image>> _imagesToColor_White;
    std::vector<Handle<Image>> _imagesToColor_Color;
    std::vector<Handle<HB_BaseButton>> _buttons;
    Handle<Text> _title;
    Handle<UIChromaticBehaviour> _chromaticBehaviourScript;
    Handle<Text> _lockedLabel;
    Handle<Image> _lockedIcon;
    Handle<Image> _lockedGauge;
    TranslationTuple _comingSoonTranslationTuple;
    TranslationTuple _playerLevelRequirementTranslationTuple;

    Ref<Material> _glitchMaterial;
    Handle<SceneObject> _floatingTextAnchor;
};

/// An entry with a countdown, which ticks every minute while more than an hour is left and every second in the last
/// hour, and only while the hub is the current screen.
class AbstractHUBEntityWithTimerView : public AbstractHUBEntityView
{
    DECLARE_TYPE(AbstractHUBEntityWithTimerView, AbstractHUBEntityView);

public:
    static void Describe(TypeBuilder<AbstractHUBEntityWithTimerView>& type);

    static constexpr int LAST_HOUR_SECONDS = 3600;

    /// The period of the timer that a countdown of `remainingSeconds` needs, or none once it is over.
    static std::optional<float> TimerPeriodFor(int remainingSeconds);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    virtual void OnCustomApplicationStateChanged(StateController* fromState, StateController& toState) {}
    virtual void OnTimerLooped(Tessel::Timer& timer) = 0;

    void UpdateCountdown(int remainingSeconds);

    Handle<Text> _timeRemaining;
    Handle<DateModel> _dateModel;

private:
    void ApplicationStateChangedHandler(StateController* fromState, StateController& toState);
    void OnLooped(Tessel::Timer& timer) { OnTimerLooped(timer); }

    Ref<Tessel::Timer> _timer;
    Ref<Tessel::Timer> _lastTimer;
};

/// A timed entry with a featured soldier standing beside it in the room, shown only in the hub. A placeholder stands
/// in while the soldier's preview loads.
class AbstractHUBEntityWithSoldierView : public AbstractHUBEntityWithTimerView
{
    DECLARE_TYPE(AbstractHUBEntityWithSoldierView, AbstractHUBEntityWithTimerView);

public:
    static void Describe(TypeBuilder<AbstractHUBEntityWithSoldierView>& type);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnCustomApplicationStateChanged(StateController* fromState, StateController& toState) override;

    virtual bool IsHubSoldierDataValid() const = 0;
    virtual uint32_t GetHubSoldierReference() const = 0;

    void UpdateHubSoldier();

    Handle<SoldiersConfigModel> soldiersModel;
    Handle<UISoldiersModel> uiSoldiersModel;

private:
    void ShowPreview(UISoldier& soldier);
    void ShowPlaceholder(const SoldierConfig* config);
    void DestroyPlaceholder(uint32_t soldierId);
    void OnSoldierPreviewReady(UISoldier& soldier);
    void FollowPreviews(bool isFollowing);

    Handle<SceneObject> _seasonSoldierRoot;
    Handle<SceneObject> currentSoldierObject;
    uint32_t currentSoldierId = 0;
    OrderedMap<uint32_t, Handle<SceneObject>> placeholderSoldiersById;
};

} // namespace Halberd
