#pragma once

#include "framework/popups/BasePopup.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/stats/Stat.h"

#include <array>
#include <vector>

namespace Engine {
class Image;
class SceneObject;
class Template;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class CraftItemTileWidget;
class CurrencyWidget;
class CustomText;
class HB_StandardIconButton;
class HB_TitlePriceButton;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class ProgressionService;
class SoldierConfig;
class SoldierTrainingModel;
class SoldiersConfigModel;
class StatsChangeWidget;
class TrainingSolution;

/// Trains the selected soldier by one or more levels at once, up to the highest level that the training plan reaches
/// with the player's materials and soft currency. The content stays hidden until the plan for the soldier arrives, and
/// the popup closes only once the server has trained the soldier.
class SoldierTrainingPopup final : public BasePopup<SoldierTrainingPopup>
{
    DECLARE_TYPE(SoldierTrainingPopup, BasePopup);

public:
    static void Describe(TypeBuilder<SoldierTrainingPopup>& type);

    int NewLevel() const { return _newLevel; }
    int MaxLevel() const { return _maxLevel; }

    /// For the layout's own controls: steps the chosen level by `change`.
    void LevelButtonHeld(int change);
    void ResetLevelChangeCurrentDelay();

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void InitMaterialTiles();
    void RefreshAll();
    void CallForValue();
    void TrainingMaterialsRefreshed(uint32_t soldierId);
    void RefreshNetworkValues();
    void RefreshMaterialTiles(bool& isSufficient, const std::array<int, 6>& neededQuantities);
    void RefreshStepButtons();

    void OnMoreClicked(int);
    void OnLessClicked(int);
    void OnMorePressed(bool isPressed);
    void OnLessPressed(bool isPressed);
    void OnLevelButtonReleased();

    void OnConfirm(int);
    void OnNotEnoughConfirm(int);
    void OnLockedConfirm(int);
    void SoldierTrainCompleteHandler(uint32_t soldierId);
    void HandleClickOnFindTrainingMaterial(uint32_t itemId);

    void OnSoldierSelectionChanged();
    void MarkAsClosed(IPopup&);

    TrainingSolution* CurrentSolution() const;
    int SoldierLevel() const { return _currentProgression ? _currentProgression->soldierLevel : 0; }
    Handle<SceneObject> ConfirmAnchor() const;

    // The layout.
    Handle<CustomText> _title;
    Handle<CustomText> _subtitle;
    Handle<CustomText> _newLevelValue;
    Handle<CustomText> _maxLevelValue;
    Handle<CustomText> _newLevelText;
    Handle<CustomText> _consumedTrainingMatsText;
    Handle<CustomText> _errorMessage;
    Handle<StatsChangeWidget> _statsChange;
    Handle<HB_StandardIconButton> _moreButton;
    Handle<HB_StandardIconButton> _lessButton;
    Handle<HB_TitlePriceButton> _confirmButton;
    Handle<CurrencyWidget> _currency;
    Handle<SceneObject> _root;
    Handle<Image> _soldierPortrait;
    Ref<Template> _trainingMaterialTemplate;
    Handle<SceneObject> _trainingMaterialContainer;

    // Level stepping, in seconds; the acceleration in seconds per second.
    float _levelButtonStartDelay = 0.3f;
    float _levelButtonChangeDelayInitialDelay = 0.5f;
    float _levelButtonChangeDelayMinDelay = 0.1f;
    float _levelButtonChangeAcceleration = 0.2f;

    std::vector<Handle<CraftItemTileWidget>> _consumedTrainingMats;
    Ref<SoldierConfig> _soldierConfig;
    Ref<SoldierProgression> _currentProgression;
    Stat _currentStat;
    Ref<SoldierProgression> _simulatedProgression;
    Stat _simulatedStat;
    int _newLevel = 0;
    int _maxLevel = 0;

    bool _lessButtonHeld = false;
    bool _moreButtonHeld = false;
    float _totalHoldTimer = 0;
    float _holdTimer = 0;
    float _levelChangeCurrentDelay = 0;
    bool _isWaitingForValues = false;
    bool _isWaitingForTraining = false;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ProgressionService> _progressionService;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<SoldierTrainingModel> _soldierTrainingModel;
};

} // namespace Halberd
