/*
 * Declares the state and entry points of the screen view through which a soldier is inspected and
 * improved. Two lifecycle overrides frame the view's life. In between, refresh methods fill the
 * widgets, handlers take the ids sent by progression signals, and click handlers carry the
 * player's actions. The widgets and the models sit side by side as handles, while the soldier's
 * config, progress, tier and rank-up cost are cached in fields that the methods share.
 */
#pragma once

#include "base/math/Color.h"
#include "game/data/items/Price.h"
#include "game/net/bridge/VantorComplientView.h"

#include <vector>

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Vantor {
class LoadingSession;
class StateController;
} // namespace Vantor

namespace Halberd {

// Handles, references and pointers to these types need no definition here, so forward declarations
// are enough. A source file that uses their members must include the real headers. Price is held
// by value, which is why its header is included above.
class AbilityWidget;
class ApplicationStateProxyService;
class ConstantsConfigModel;
class GearButton;
class GearCraftingModel;
class GearsConfigModel;
class HB_BaseButton;
class HB_StandardButton;
class HB_StandardIconButton;
class HB_TitlePriceButton;
class InventoryService;
class ItemsConfigModel;
class LockWidget;
class PlayerProgressionModel;
class PlayerSessionModel;
class SkipMotionButton;
class SoldierConfig;
class SoldierProgression;
class SoldierRankWidget;
class SoldierSheetHeaderWidget;
class SoldierSheetStateContext;
class SoldierTrainingModel;
class SoldiersConfigModel;
class StoreModel;
class StoreOffer;
class TeamBonusWidget;
class TeamDeploymentModel;
class TutorialModel;
class UIModel;
class UnlockablesConfigModel;
struct RewardList;
struct TierConfig;
// An enum declared ahead like this has the underlying type int, while the next one names uint32_t.
// The full definitions must use the same types or the code does not compile.
enum class SoldierUpgradeType;
enum class UnlockableType : uint32_t;

/// The screen on which the player manages one soldier: the header, weapon, rank with its token gauge, level, abilities,
/// team bonuses, power and gear slots, and the ways to train, rank up or activate, find tokens, craft and grade up gear
/// and change the weapon. It shows the soldier of the sheet state's context, follows the progression signals, and opens
/// the info sheet's tabs from four of its panels.
class SoldierSheetView final : public VantorComplientView
{
    DECLARE_TYPE(SoldierSheetView, VantorComplientView);

public:
    static void Describe(TypeBuilder<SoldierSheetView>& type);

    /// The text of the level's title: the level, and the maximum mark at the player's maximum level.
    static std::string LevelTitle(int soldierLevel, int playerMaxLevel);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void InitButtons();
    void CheckStateContextIsCorrect();
    Ref<SoldierSheetStateContext> ExtractStateContext() const;
    void CheckViewActivate(const Vantor::StateController* state);
    // The state being left is a pointer and can be absent, for instance before there was one. The
    // state being entered is a reference, so it has to exist.
    void ApplicationStateChangedHandler(Vantor::StateController* fromState, Vantor::StateController& toState);

    void RefreshAll();
    void OnBundleDownload(const Vantor::LoadingSession& session);
    void GetTrainingInfo(uint32_t soldierId, bool updateUI);
    void RefreshSoldierConfig();
    void RefreshSoldierHeader();
    void RefreshFullSoldierProgression();
    void RefreshWeaponProgression();
    void CurrentWeaponChangedHandler();
    void RefreshRankProgression(bool direct);
    void SetRankupButton();
    void RefreshXpProgression();
    void SetTrainButton(uint32_t soldierId);
    void RefreshAbilityProgression();
    void RefreshPowerProgression();
    void RefreshGearsProgression();
    void PreloadNeighbourSoldiersTrainData();
    void OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>& loots);

    // These queries are const, so they cannot change the cached soldier or the flags, and a
    // refresh can call them at any point.
    bool IsSoldierBundleAvailable() const;
    bool CanAffordNextTraining() const;
    int AbilityUnlockRank(UnlockableType type) const;
    float Constant(uint32_t id) const;
    // The key is a view of the caller's characters. It has to stay alive during the call, and it
    // must be copied if the text is needed later.
    void ShowFloatingText(const Handle<SceneObject>& anchor, std::string_view key);

    // The handlers in this group receive the id of the soldier concerned, which need not be the
    // one on screen. SoldierUIView compares such ids with its current soldier and drops the
    // others.
    void SoldierUnlocedkHandler(uint32_t soldierId);
    void SoldierRankedUpHandler(uint32_t soldierId);
    void SoldierTrainedHandler(uint32_t soldierId);
    void GearEquipedHandler(uint32_t soldierId);
    void GearLevelUpgradedHandler(uint32_t soldierId);
    void SelectedSoldierChangedHandler(uint32_t soldierId);
    void SoldierUnlockablesReachedHandler(uint32_t soldierId, const std::vector<UnlockableType>& types);

    void OnGearCraftingButtonClick(int gearSlot);
    // The unnamed number keeps the same signature as OnGearCraftingButtonClick, where it is the
    // gear slot.
    void OnUpgradeGearButtonClick(int);
    void OnLockedUpgradeGearButtonClick(int);
    void OnTrainButtonClick(int);
    void OnLockedTrainButtonClick(int);
    void OnRankupButtonClick(int);
    void OnRankupLockedButtonClick(int);
    void OnFindTokenButtonClick(int);
    void OnWeaponChangeButtonClick(int);
    void OnWeaponChangeButtonLockedClick(int);
    // Returns a task, so its work can outlast the call. Code that follows a suspension must not
    // assume that the view still shows the same soldier.
    Task<> ShowWeaponScreen();

    void OnInfoSheetClick(int initialTab);
    void OpenInfoSheetTabs();
    // On the session's tab signal, SoldierUIView reads INT_MIN as no tab open and any other value
    // as an open one.
    void OnSoldierInfoTabChange(int tab);
    void CloseInfoSheetTabs();
    void OnSoldierCeremonyStarted(SoldierUpgradeType type, bool forced);
    // In SoldierUIView, a forced end of an unlock cuts the 3D sequence short and puts the render
    // settings back, while an unforced one ends the sequence the normal way.
    void OnSoldierCeremonyEnded(SoldierUpgradeType type, bool forced);
    void SkipCeremony(int);

    Handle<SceneObject> _root;
    Handle<LockWidget> _screenLockWidget;
    Handle<SoldierSheetHeaderWidget> _headerWidget;
    Handle<HB_BaseButton> _headerWidgetButton;
    Handle<Text> _power;
    Handle<Image> _powerPanel;
    Handle<HB_BaseButton> _powerParent;
    Handle<Text> _weaponName;
    Handle<Text> _weaponTierName;
    Handle<Image> _weaponTier;
    Handle<Image> _weaponImage;
    Handle<HB_StandardIconButton> _changeWeaponButton;
    Handle<HB_StandardIconButton> _upgradeGearsButton;
    std::vector<Handle<GearButton>> _gearButtons;
    Handle<SoldierRankWidget> _soldierRank;
    Handle<Image> _rankGauge;
    Handle<SceneObject> _completedRankGauge;
    Handle<Text> _tokenAmount;
    Handle<Image> _tokenImage;
    Handle<Text> _level;
    Handle<Text> _levelTitle;
    Handle<Text> _gearLevel;
    Handle<Text> _motionLevel;
    Handle<Text> _motionGearLevel;
    Handle<HB_StandardButton> _findButton;
    Handle<HB_StandardButton> _trainButton;
    Handle<HB_TitlePriceButton> _rankUpButton;
    Handle<HB_BaseButton> _abilitiesPanelButton;
    Handle<HB_BaseButton> teamBonusesPanelButton;
    std::vector<Handle<AbilityWidget>> _abilityWidgets;
    std::vector<Handle<TeamBonusWidget>> teamBonusWidgets;
    Handle<Image> _bonusPanel01;
    Handle<Image> _bonusPanel02;
    Handle<Image> _bonusIconFaction;
    Handle<Image> _bonusIconTrait;
    Handle<Text> _bonusFaction;
    Handle<Text> _bonusTrait;
    std::vector<Handle<Image>> _blueMotionHalos;
    Handle<SkipMotionButton> _skipButton;
    Handle<Animator> _animator;

    // Records the type of a state and not the state itself, so it keeps no controller alive. It is
    // null until a state has been recorded.
    const TypeInfo* _lastApplicationState = nullptr;
    Ref<SoldierConfig> _currentSoldierConfig;
    Ref<SoldierProgression> _currentSoldierProgress;
    // A plain pointer that owns nothing. It is valid as long as the owner of the tier keeps it,
    // and it belongs to the soldier cached above, so the three change together.
    const TierConfig* _currentTierConfig = nullptr;
    // Held by value, so it is a copy that does not follow later changes at its source.
    Price _rankUpCost;
    bool _isWeaponDisplayBound = false;
    bool _isOfferRuleBound = false;
    // SoldierUIView has a flag of the same name, which keeps the download callback from being
    // added twice and tells the teardown whether there is one to remove.
    bool _isWaitingForBundle = false;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<UnlockablesConfigModel> _unlockablesConfigModel;
    Handle<ConstantsConfigModel> _constantsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<GearCraftingModel> _gearCraftingModel;
    Handle<SoldierTrainingModel> _soldierTrainingModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<StoreModel> _storeModel;
    Handle<UIModel> _uiModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<InventoryService> _inventoryService;
    Handle<ApplicationStateProxyService> _stateProxyService;
};

} // namespace Halberd
