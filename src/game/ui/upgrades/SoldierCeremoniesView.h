#pragma once

#include "base/tasks/Task.h"
#include "game/data/session/SoldierUpgradeType.h"
#include "game/net/bridge/VantorComplientView.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class CustomText;
class FillAmountMotionTween;
class HB_StandardButton;
class ItemsConfigModel;
class MotionRankIconWidget;
class MotionSequence;
class MovingMotionUIParticles;
class NumberCounterMotionTween;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierConfig;
class SoldierProgression;
class SoldiersConfigModel;
class textGlitchAppearGroup;

/// The overlay of an upgrade ceremony on the soldier sheet: one animator state for each of recruiting, training,
/// ranking up and grading the gear up, with the power counted up, the rank stars and the token gauge. The ceremony
/// runs from the session's StartMotionSequence to its StopMotionSequence; its animation calls the end, and the unlock
/// ceremony waits for the continue button first.
class SoldierCeremoniesView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierCeremoniesView, VantorComplientView);

public:
    static constexpr int NUMBER_STARS = 5;
    static constexpr float REDSTARS_DURATION = 0.2f;

    static constexpr char UNLOCK_CEREMONY[] = "SoldierUnlock_Ceremony";
    static constexpr char UNLOCK_ENDING[] = "SoldierUnlock_Ending";
    static constexpr char LEVEL_UP_CEREMONY[] = "SoldierLevelUp_Ceremony";
    static constexpr char RANK_UP_CEREMONY[] = "SoldierRankUp_Ceremony";
    static constexpr char RANK_UP_CEREMONY_LONG[] = "SoldierRankUp_Ceremony_Long";
    static constexpr char GEAR_UP_CEREMONY[] = "SoldierGearUp_Ceremony";
    static constexpr char STARS_DELAY[] = "StarsDelay";
    static constexpr char STARS_COUNT[] = "StarsCount";

    static void Describe(TypeBuilder<SoldierCeremoniesView>& type);

    /// What the rank-up's token gauge fills to: full at the last rank, else the tokens held over those of the next
    /// rank.
    float TokenGaugeTarget() const;
    int OldPower() const { return _oldPower; }

    // Called by the ceremony animations at their keyframes.
    void SoldierUnlockCeremonyStarted();
    void SoldierUnlockPowerIncrease();
    void SwapRankIconsColor();
    void SoldierUnlockCeremonyEnded();
    void SoldierUpgradeCeremonyEnded(int type);

    void OnContinueUnlockButtonClick(int);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CheckRefresh();
    void RefreshOldPower();
    void CountPowerUp();
    void SetRankIconsColors(int rank);
    void ResetSequences();
    Task<> SwapRankIconsColorRoutine();
    Task<> WaitCeremonyEnd(std::string animationName);

    void SoldierUnlockedkHandler(uint32_t soldierId);
    void SoldierTrainedHandler(uint32_t soldierId);
    void SoldierRankedUpHandler(uint32_t soldierId);
    void GearLevelUpgradedHandler(uint32_t soldierId);
    void SelectedSoldierChangedHandler(uint32_t) { CheckRefresh(); }
    void SoldierUnlockCeremonyHandler(SoldierUpgradeType type, bool forced);
    void SoldierCeremonyEndedHandler(SoldierUpgradeType type, bool forced);
    void CeremonyClearedHandler(bool isCleared);
    void ApplicationStateChangedHandler(StateController*, StateController&) { CheckRefresh(); }

    void PlayCeremony(const char* state);
    int ShownRank() const;

    // The layout.
    Handle<CustomText> _activeAbilityName;
    Handle<CustomText> _passiveAbilityName;
    Handle<CustomText> _powerText;
    Handle<CustomText> _gearGradeTitle;
    Handle<CustomText> _gearLevel;
    Handle<CustomText> _power;
    Handle<HB_StandardButton> _continueUnlockButton;
    std::vector<Handle<MotionRankIconWidget>> _starsWidgets;
    std::vector<std::string> _starsAnimations;
    Handle<MotionSequence> _rankUpSequence;
    Handle<MotionSequence> _levelUpSequence;
    Handle<MotionSequence> _gearUpSequence;
    Handle<FillAmountMotionTween> _tokenGaugeTween;
    Handle<NumberCounterMotionTween> _powerCounterTween;
    Handle<MovingMotionUIParticles> _particles;
    std::vector<Handle<Image>> _blueMotionHalos;
    Handle<Animator> _animator;
    Handle<textGlitchAppearGroup> _textGlitchGroup;

    Ref<SoldierConfig> _currentSoldierConfig;
    Ref<SoldierProgression> _currentSoldierProgress;
    int _oldPower = 0;

    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ConstantsConfigModel> _constantsConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
