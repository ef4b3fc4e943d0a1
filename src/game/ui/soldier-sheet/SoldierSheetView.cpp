/*
 * Drives the soldier sheet screen: it caches models and services, binds to their signals and
 * repaints header, weapon, rank, level, abilities, power and gear for one soldier. The application
 * state decides when it is visible: CheckViewActivate shows or hides the root on a state change,
 * and the state's context carries the soldier id. RefreshAll turns that id into the cached config,
 * progression and tier, which the smaller Refresh methods read, so it has to run before them.
 * Clicks do not edit the soldier's progression; they dispatch commands or events, open popups or
 * change state, and results come back through the model signals.
 */
#include "game/ui/soldier-sheet/SoldierSheetView.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "framework/game/Game.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/download/LoadingSession.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/gear/GearCraftingModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardList.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/SoldierUpgradeType.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/soldiers/TierConfig.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/data/training/TrainingSolution.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TrainingCommands.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/SkipMotionButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/meta/crafting/GearCraftingCommands.h"
#include "game/meta/inventory/InventoryService.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"
#include "game/ui/screens/soldiers/AbilityWidget.h"
#include "game/ui/screens/soldiers/LockWidget.h"
#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/screens/soldiers/SoldierSheetHeaderWidget.h"
#include "game/ui/soldier-sheet/GearButton.h"
#include "game/ui/soldier-sheet/SoldierInfoSheetView.h"

#include <climits>

namespace Halberd {
namespace {

using namespace CustomColorHelper;

// Part of the localized SOLDIER_RANK text that RefreshAbilityProgression replaces with the unlock
// rank, so it has to match the translations character for character.
constexpr char SOLDIER_RANK_PLACEHOLDER[] = "{:SoldierRank}";
// Completed with the weapon's tier number to form a localization key, so tier 3 looks up
// WEAPON_TIER_3.
constexpr char WEAPON_TIER_KEY_PREFIX[] = "WEAPON_TIER_";
constexpr char ANIMATION_IDLE[] = "Idle";
// Both trigger names must match the parameters of the animator assigned to this view.
constexpr char TRIGGER_TABS_OPEN[] = "SoldierInfosTabs_Open";
constexpr char TRIGGER_TABS_CLOSE[] = "SoldierInfosTabs_Close";
// Sent through soldierInfoTabChanged in place of a tab index to say that the info sheet has
// closed. INT_MIN cannot be mistaken for a non-negative index.
constexpr int CLOSED_INFO_TAB = INT_MIN;
constexpr char TRAINING_POPUP[] = "SoldierTrainingPopup";
constexpr char RANK_UP_POPUP[] = "SoldierRankUpPopup";
constexpr char GEAR_CRAFTING_POPUP[] = "GearCraftingPopup";
constexpr char GEAR_GRADE_UP_POPUP[] = "GearGradeUpPopup";

// An empty path gives no sprite at all, while any other path goes through the fallback loader.
// Callers therefore have to accept null for an item or layer without an icon.
Ref<Sprite> LoadIcon(std::string_view path)
{
    return path.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrFallback(path);
}

// Skips an empty handle, which lets the optional images from Describe be coloured without a check
// at each call.
void SetColor(const Handle<Image>& image, Color color)
{
    if (image) {
        image->SetColor(color);
    }
}

void SetColor(const Handle<Text>& text, Color color)
{
    if (text) {
        text->SetColor(color);
    }
}

} // namespace

// Fields without Required() may be empty, so code that touches them must allow for that: the two
// motion labels are tested before SetText, and the bonus panels, bonus icons and halos are only
// coloured through the null-tolerant SetColor. Required fields are mostly used without a test, so
// dropping Required() from one means adding checks where it is used.
void SoldierSheetView::Describe(TypeBuilder<SoldierSheetView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("screenLockWidget", &Self::_screenLockWidget).Required();
    type.Field("headerWidget", &Self::_headerWidget).Required();
    type.Field("headerWidgetButton", &Self::_headerWidgetButton).Required();
    type.Field("power", &Self::_power).Required();
    type.Field("powerPanel", &Self::_powerPanel).Required();
    type.Field("powerParent", &Self::_powerParent).Required();
    type.Field("weaponName", &Self::_weaponName).Required();
    type.Field("weaponTierName", &Self::_weaponTierName).Required();
    type.Field("weaponTier", &Self::_weaponTier).Required();
    type.Field("weaponImage", &Self::_weaponImage).Required();
    type.Field("changeWeaponButton", &Self::_changeWeaponButton).Required();
    type.Field("upgradeGearsButton", &Self::_upgradeGearsButton).Required();
    type.Field("gearButtons", &Self::_gearButtons).Required();
    type.Field("soldierRank", &Self::_soldierRank).Required();
    type.Field("rankGauge", &Self::_rankGauge).Required();
    type.Field("completedRankGauge", &Self::_completedRankGauge).Required();
    type.Field("tokenAmount", &Self::_tokenAmount).Required();
    type.Field("tokenImage", &Self::_tokenImage).Required();
    type.Field("level", &Self::_level).Required();
    type.Field("levelTitle", &Self::_levelTitle).Required();
    type.Field("gearLevel", &Self::_gearLevel).Required();
    type.Field("motionLevel", &Self::_motionLevel);
    type.Field("motionGearLevel", &Self::_motionGearLevel);
    type.Field("findButton", &Self::_findButton).Required();
    type.Field("trainButton", &Self::_trainButton).Required();
    type.Field("rankUpButton", &Self::_rankUpButton).Required();
    type.Field("abilitiesPanelButton", &Self::_abilitiesPanelButton).Required();
    type.Field("teamBonusesPanelButton", &Self::teamBonusesPanelButton).Required();
    type.Field("abilityWidgets", &Self::_abilityWidgets).Required();
    type.Field("teamBonusWidgets", &Self::teamBonusWidgets).Required();
    type.Field("bonusPanel01", &Self::_bonusPanel01);
    type.Field("bonusPanel02", &Self::_bonusPanel02);
    type.Field("bonusIconFaction", &Self::_bonusIconFaction);
    type.Field("bonusIconTrait", &Self::_bonusIconTrait);
    type.Field("bonusFaction", &Self::_bonusFaction).Required();
    type.Field("bonusTrait", &Self::_bonusTrait).Required();
    type.Field("blueMotionHalos", &Self::_blueMotionHalos);
    type.Field("skipButton", &Self::_skipButton).Required();
    type.Field("animator", &Self::_animator).Required();
}

// Adds the MAX suffix only when the level equals the limit passed in. RefreshXpProgression passes
// the game-wide PLAYER_MAX_LEVEL constant, not the player's present level: with a limit of 30, a
// soldier at 30 gets the suffix, while a soldier at 20 owned by a level 20 player does not.
std::string SoldierSheetView::LevelTitle(int soldierLevel, int playerMaxLevel)
{
    std::string title = "LABEL_LEVEL"_key.ToUpper();
    if (soldierLevel == playerMaxLevel) {
        title += " " + "LABEL_MAX"_key.ToUpper();
    }
    return title;
}

// Fetches the models and services first, since the button setup and signal bindings that follow
// dereference them.
void SoldierSheetView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _unlockablesConfigModel = GetModel<UnlockablesConfigModel>();
    _constantsConfigModel = GetModel<ConstantsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _gearCraftingModel = GetModel<GearCraftingModel>();
    _soldierTrainingModel = GetModel<SoldierTrainingModel>();
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
    _storeModel = GetTesselModel<StoreModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _tutorialModel = GetModel<TutorialModel>();
    _inventoryService = GetService<InventoryService>();
    _stateProxyService = GetService<ApplicationStateProxyService>();

    // These four buttons open the same info sheet on different tabs and ignore the click argument.
    // Each lambda is registered with this view as its owner, which is what allows OnCustomDestroy
    // to remove it with RemoveAll(this).
    _abilitiesPanelButton->onClick.Add(
        {this, [this](int) { OnInfoSheetClick(SoldierInfoSheetView::TAB_INDEX_1_ABILITIES); }});
    teamBonusesPanelButton->onClick.Add(
        {this, [this](int) { OnInfoSheetClick(SoldierInfoSheetView::TAB_INDEX_2_FORMATION_BONUSES); }});
    _powerParent->onClick.Add({this, [this](int) { OnInfoSheetClick(SoldierInfoSheetView::TAB_INDEX_3_STATS); }});
    _headerWidgetButton->onClick.Add({this, [this](int) { OnInfoSheetClick(SoldierInfoSheetView::TAB_INDEX_0_BIO); }});
    for (const Handle<Image>& halo : _blueMotionHalos) {
        SetColor(halo, SOLDIER_UPGRADE_HALO);
    }
    // Has to come last: it dereferences the models fetched above and may show and paint the sheet
    // at once if a soldier sheet state is already current.
    InitializationComplete();
}

// Undoes each binding made in OnCustomTesselReady, InitializationComplete, CheckViewActivate and
// RefreshAll. A signal newly bound in one of those needs a matching line here, or it would keep a
// callback to a destroyed view. The null checks let this run even when a model was never fetched.
void SoldierSheetView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_playerProgressionModel) {
        PlayerProgressionModel& progression = *_playerProgressionModel;
        progression.soldierUnlocked.UnbindAll(this);
        progression.soldierRankUpgraded.UnbindAll(this);
        progression.soldierTrained.UnbindAll(this);
        progression.soldierGearEquipped.UnbindAll(this);
        progression.soldierGearLevelUpgraded.UnbindAll(this);
        progression.selectedSoldierChanged.UnbindAll(this);
        progression.soldierUnlockablesReached.UnbindAll(this);
    }
    if (_playerSessionModel) {
        PlayerSessionModel& session = *_playerSessionModel;
        session.soldierCeremoniesInitialized.UnbindAll(this);
        session.soldierCeremonyStarted.UnbindAll(this);
        session.soldierCeremonyEnded.UnbindAll(this);
        session.soldierInfoTabChanged.UnbindAll(this);
        // Bound by CheckViewActivate rather than InitializationComplete, as is offerPurchased
        // below. Both are unbound here without looking at their flags, because the view can be
        // destroyed while the sheet is showing.
        session.currentWeaponChanged.UnbindAll(this);
    }
    if (_soldierTrainingModel) {
        _soldierTrainingModel->onTrainingInfoUpdated.UnbindAll(this);
    }
    if (_storeModel) {
        _storeModel->offerPurchased.UnbindAll(this);
    }
    for (const Handle<HB_BaseButton>& button :
         {_abilitiesPanelButton, teamBonusesPanelButton, _powerParent, _headerWidgetButton}) {
        if (button) {
            button->onClick.RemoveAll(this);
        }
    }
    // The flag records that OnBundleDownload is registered, so there is something to remove only
    // while it is set.
    if (_isWaitingForBundle) {
        Bundles::Instance().State().RemoveUpdated({this, &Self::OnBundleDownload});
    }
}

// The order matters. Model signals are bound and buttons configured before anything can repaint,
// then the context gets a usable soldier id, then the selection is brought in line with it, and
// only then is the current state evaluated. The first refresh switches button states that
// InitButtons must already have described.
void SoldierSheetView::InitializationComplete()
{
    PlayerProgressionModel& progression = *_playerProgressionModel;
    progression.soldierUnlocked.Bind({this, &Self::SoldierUnlocedkHandler});
    progression.soldierRankUpgraded.Bind({this, &Self::SoldierRankedUpHandler});
    progression.soldierTrained.Bind({this, &Self::SoldierTrainedHandler});
    progression.soldierGearEquipped.Bind({this, &Self::GearEquipedHandler});
    progression.soldierGearLevelUpgraded.Bind({this, &Self::GearLevelUpgradedHandler});
    progression.selectedSoldierChanged.Bind({this, &Self::SelectedSoldierChangedHandler});
    progression.soldierUnlockablesReached.Bind({this, &Self::SoldierUnlockablesReachedHandler});
    PlayerSessionModel& session = *_playerSessionModel;
    // RefreshAll can be bound directly because it returns by itself when the sheet is hidden or
    // the current state has no soldier context.
    session.soldierCeremoniesInitialized.Bind({this, &Self::RefreshAll});
    session.soldierCeremonyStarted.Bind({this, &Self::OnSoldierCeremonyStarted});
    session.soldierCeremonyEnded.Bind({this, &Self::OnSoldierCeremonyEnded});
    session.soldierInfoTabChanged.Bind({this, &Self::OnSoldierInfoTabChange});
    // GetTrainingInfo only dispatches a request; the train button catches up through this signal
    // when the training data changes.
    _soldierTrainingModel->onTrainingInfoUpdated.Bind({this, &Self::SetTrainButton});

    InitButtons();
    CheckStateContextIsCorrect();
    if (const Ref<SoldierSheetStateContext> context = ExtractStateContext()) {
        // Nothing may be selected yet, so null counts as a mismatch. The event is sent only when
        // the selection differs from the context, which avoids reselecting the same soldier.
        const Ref<SoldierConfig>& selected = session.SelectedSoldierConfig();
        if (!selected || selected->id != context->soldierId) {
            Dispatch(New<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, context->soldierId));
        }
    }
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The current state was entered before the subscription above existed, so it is evaluated once
    // by hand. Without this call a sheet created inside its own state would stay unpainted until
    // the next state change.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

// Describes, per button, the title, colours and callback of each state. The refresh methods later
// just pick a state with ChangeState, so a new state must be described here before they use it.
void SoldierSheetView::InitButtons()
{
    for (int index = 0; index < Count(_gearButtons); ++index) {
        GearButton& gear = *_gearButtons[index];
        // The index is the gear slot: RefreshGearsProgression pairs button and slot by the same
        // position, and OnGearCraftingButtonClick takes it as the slot to select.
        gear.SetIndex(index);
        gear.InitButton();
        // All five states share one callback, so a locked or already equipped slot opens the
        // crafting popup too.
        for (const ButtonStateEnum state : {ButtonStateEnum::NORMAL, ButtonStateEnum::LOCK, ButtonStateEnum::DISABLED,
                                            ButtonStateEnum::CALL_TO_ACTION, ButtonStateEnum::SELECTED}) {
            gear.SetState(state, {.callback = {this, &Self::OnGearCraftingButtonClick}});
        }
    }

    const ReadableText train = "TRAIN"_key.GetReadable(true);
    _trainButton->InitButton();
    // LOCK stays clickable and answers with a floating text that says why training is unavailable.
    // NORMAL and CALL_TO_ACTION both open the training popup and differ only in whether the next
    // level is affordable.
    _trainButton->SetState(ButtonStateEnum::LOCK,
                           {.callback = {this, &Self::OnLockedTrainButtonClick}, .title = train});
    _trainButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnTrainButtonClick}, .title = train});
    _trainButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                           {.callback = {this, &Self::OnTrainButtonClick}, .title = train});

    _findButton->InitButton();
    _findButton->SetState(ButtonStateEnum::NORMAL,
                          {.callback = {this, &Self::OnFindTokenButtonClick}, .title = "FIND"_key.GetReadable(true)});
    // No callback here: SetRankupButton picks this state at the rank limit, where there are no
    // more tokens to look for.
    _findButton->SetState(ButtonStateEnum::DISABLED, {.title = "MAX_REACHED"_key.GetReadable(true)});

    // Find may return null, in which case the button gets no currency icon. The zero price is a
    // starting value that SetRankupButton replaces.
    const Ref<ItemConfig>* cash = _itemsConfigModel->itemsById.Find(ItemIdHelper::CASH);
    _rankUpButton->InitButton();
    _rankUpButton->RefreshCurrency(cash ? LoadIcon((*cash)->iconPath) : nullptr, 0);
    const ReadableText rankUp = "RANK_UP"_key.GetReadable(true);
    // HIGHLIGHT and NOT_ENOUGH share a callback, so the decision between unlocking and opening the
    // popup is made in OnRankupButtonClick and not by the button state.
    _rankUpButton->SetState(ButtonStateEnum::HIGHLIGHT,
                            {.callback = {this, &Self::OnRankupButtonClick}, .title = rankUp});
    _rankUpButton->SetState(ButtonStateEnum::NOT_ENOUGH,
                            {.callback = {this, &Self::OnRankupButtonClick}, .title = rankUp});
    _rankUpButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnRankupLockedButtonClick},
                                                    .title = "LOCKED"_key.GetReadable(true)});
    // Shared price of the rank-up button. SetRankupButton updates the amount, and
    // OnRankupButtonClick and OfferPurchasedHandler test affordability against it, so they rely on
    // the last refresh. The item stays cash.
    _rankUpCost = Price(ItemIdHelper::CASH, 0);

    _upgradeGearsButton->InitButton();
    _upgradeGearsButton->SetState(
        ButtonStateEnum::LOCK,
        BaseButtonStateContext({this, &Self::OnLockedUpgradeGearButtonClick}, PUR_WHITE, PUR_BLACK));
    _upgradeGearsButton->SetState(
        ButtonStateEnum::CALL_TO_ACTION,
        BaseButtonStateContext({this, &Self::OnUpgradeGearButtonClick}, PUR_WHITE, PUR_BLACK));
    // Stays locked until RefreshGearsProgression has worked out whether an upgrade is possible.
    _upgradeGearsButton->ChangeState(ButtonStateEnum::LOCK);

    _changeWeaponButton->InitButton();
    _changeWeaponButton->SetState(
        ButtonStateEnum::NORMAL,
        BaseButtonStateContext({this, &Self::OnWeaponChangeButtonClick}, PUR_WHITE, PUR_BLACK));
    _changeWeaponButton->SetState(
        ButtonStateEnum::CALL_TO_ACTION,
        BaseButtonStateContext({this, &Self::OnWeaponChangeButtonClick}, PUR_WHITE, PUR_BLACK));
    _changeWeaponButton->SetState(
        ButtonStateEnum::LOCK,
        BaseButtonStateContext({this, &Self::OnWeaponChangeButtonLockedClick}, PUR_WHITE, PUR_BLACK));
    if (Image* icon = _changeWeaponButton->GetIcon()) {
        icon->SetColor(PUR_BLACK);
    }
}

// A soldier id of 0 in the context means that none was given, and it is replaced by the last
// selected soldier from the preferences. The id is written into the context object itself, which
// is where RefreshAll reads it from, so this has to happen before the first refresh.
void SoldierSheetView::CheckStateContextIsCorrect()
{
    const Ref<SoldierSheetStateContext> context = ExtractStateContext();
    if (context && context->soldierId == 0) {
        // Preferences store a signed int while ids are unsigned 32-bit values. The bit cast keeps
        // every bit, so an id of 3000000000 stored as -1294967296 comes back unchanged.
        context->soldierId = std::bit_cast<uint32_t>(Global<Preferences>().GetInt(PrefHelper::LAST_SELECTED_SOLDIER));
    }
}

// Two states carry a soldier context: the sheet itself and its activation popup. For no state or a
// different one the result is null, which callers read as the sheet not being in use.
Ref<SoldierSheetStateContext> SoldierSheetView::ExtractStateContext() const
{
    const Handle<StateController> state = StateMachine().CurrentState();
    if (!state) {
        return nullptr;
    }
    if (const auto* sheet = Cast<SoldierSheetState>(state.Get())) {
        return sheet->GetStateContext();
    }
    if (const auto* activate = Cast<SoldierSheetActivatePopupState>(state.Get())) {
        return activate->GetStateContext();
    }
    return nullptr;
}

// The previous controller is ignored because CheckViewActivate keeps its own record of the last
// state's type.
void SoldierSheetView::ApplicationStateChangedHandler(Vantor::StateController*, Vantor::StateController& toState)
{
    CheckViewActivate(&toState);
}

// Has three outcomes: the full sheet, the sheet with the activation flow started on top, or hidden
// for anything else, including a null state. The two flags stop a second entry from binding the
// same handler twice.
void SoldierSheetView::CheckViewActivate(const Vantor::StateController* state)
{
    // Read before it is overwritten, since the choice of popup below depends on where the player
    // came from. Only the type is kept, so the old controller may be gone by the next call.
    const TypeInfo* lastState = _lastApplicationState;
    _lastApplicationState = state ? &state->GetType() : nullptr;
    PlayerSessionModel& session = *_playerSessionModel;
    if (state && state->Is<SoldierSheetState>()) {
        // Must be bound before RefreshAll. RefreshWeaponProgression merely dispatches
        // SELECT_WEAPON, and the weapon name, tier and image are painted by this handler alone.
        if (!_isWeaponDisplayBound) {
            session.currentWeaponChanged.Bind({this, &Self::CurrentWeaponChangedHandler});
            _isWeaponDisplayBound = true;
        }
        if (!_isOfferRuleBound) {
            _storeModel->offerPurchased.Bind({this, &Self::OfferPurchasedHandler});
            _isOfferRuleBound = true;
        }
        _skipButton->Owner().SetActive(false);
        // The root goes active first because RefreshAll returns early while it is inactive.
        _root->SetActive(true);
        RefreshAll();
        const bool fromDeployment = lastState && lastState->IsA(TypeOf<TeamDeploymentState>());
        // At most one follow-up popup opens per entry, in this order: pending crafting history,
        // training, then a requested gear slot. With both a crafting history and the training flag
        // set, only the crafting popup opens and the flag is left as it was. Arriving from team
        // deployment skips the crafting check but not the other two.
        if (!_gearCraftingModel->CraftingHistory().empty() && !fromDeployment) {
            MissingScreenGuard::TryOpenPopup(GEAR_CRAFTING_POPUP);
            return;
        }
        if (session.shouldSoldierTrainingBeOpen) {
            OnTrainButtonClick(0);
            return;
        }
        const Ref<SoldierSheetStateContext> context = ExtractStateContext();
        if (context && context->IsFindGearPopupSet()) {
            // The slot is copied and then cleared before use, so entering the sheet again with the
            // same context does not open the popup a second time.
            const int slot = *context->slotId;
            context->slotId.reset();
            OnGearCraftingButtonClick(slot);
        }
        return;
    }
    if (state && state->Is<SoldierSheetActivatePopupState>()) {
        if (!_isWeaponDisplayBound) {
            session.currentWeaponChanged.Bind({this, &Self::CurrentWeaponChangedHandler});
            _isWeaponDisplayBound = true;
        }
        _root->SetActive(true);
        RefreshAll();
        // Acts as if the rank-up button had been pressed. RefreshAll has to come first, because it
        // sets the soldier and the price that the click handler reads.
        OnRankupButtonClick(0);
        return;
    }
    // Only these two signals follow the visibility of the sheet. Clearing the flags lets the next
    // entry bind them again. The other model signals stay bound while hidden, so their handlers
    // must cope with a hidden or never painted sheet.
    session.currentWeaponChanged.UnbindAll(this);
    _storeModel->offerPurchased.UnbindAll(this);
    _isWeaponDisplayBound = false;
    _isOfferRuleBound = false;
    _root->SetActive(false);
}

// Resolves the soldier from the state context and repaints everything. It is the single place that
// fills the cached config, progression and tier, and it leaves them untouched when the sheet is
// hidden or no context is available.
void SoldierSheetView::RefreshAll()
{
    if (!_root || !_root->IsActiveSelf()) {
        return;
    }
    const Ref<SoldierSheetStateContext> context = ExtractStateContext();
    if (!context) {
        return;
    }
    const uint32_t id = context->soldierId;
    // Showing a soldier that is listed as unlockable counts as having seen the matching notice.
    if (Contains(_playerSessionModel->unlockableSoldierIds, id)) {
        Dispatch(New<SoldierEvent>(SoldierEvent::MARK_POPUP_AS_READ, id));
    }
    GetTrainingInfo(id, true);
    _currentSoldierConfig = _soldiersConfigModel->GetSoldierConfigById(id);
    // At gives no empty result to test, so a soldier the player does not own also needs an entry
    // here, with unlocked set to false.
    _currentSoldierProgress = _playerProgressionModel->soldierIdToSoldierProgression.At(id);
    // Points into the model's own map rather than holding a copy, so it is valid only while that
    // entry stays in place.
    _currentTierConfig = &_soldiersConfigModel->tiersById.At(_currentSoldierConfig->tierId);
    RefreshSoldierConfig();
    RefreshFullSoldierProgression();
    // Registers at most once, however often RefreshAll runs while the download is pending.
    // OnBundleDownload repaints the sheet when the assets arrive.
    if (!IsSoldierBundleAvailable() && !_isWaitingForBundle) {
        _isWaitingForBundle = true;
        Bundles::Instance().State().AddUpdated({this, &Self::OnBundleDownload});
    }
}

// Called for download sessions in general, so it waits until the bundle of the soldier now shown
// is present. If the player moves from one soldier to another meanwhile, the first one's bundle
// does not end the wait for the second.
void SoldierSheetView::OnBundleDownload(const Vantor::LoadingSession& session)
{
    if (!session.HasSuccessfullyFinished() || !_currentSoldierConfig || !IsSoldierBundleAvailable()) {
        return;
    }
    // The flag is cleared and the callback removed before the repaint, so RefreshAll can register
    // afresh if the soldier it resolves still lacks a bundle.
    _isWaitingForBundle = false;
    Bundles::Instance().State().RemoveUpdated({this, &Self::OnBundleDownload});
    RefreshAll();
}

bool SoldierSheetView::IsSoldierBundleAvailable() const
{
    return _currentSoldierConfig && Bundles::Instance().Has(_currentSoldierConfig->bundleName);
}

// Asks for training data only if the player owns the soldier; for others it does nothing. The data
// is not returned but shows up in the training model. updateUI is true for the soldier on screen
// and false for the neighbours that are loaded in advance.
void SoldierSheetView::GetTrainingInfo(uint32_t soldierId, bool updateUI)
{
    const auto& owned = _playerSessionModel->unlockedSoldiers;
    const bool isOwned = std::ranges::any_of(
        owned, [&](const Ref<SoldierProgression>& soldier) { return soldier->soldierId == soldierId; });
    if (isOwned) {
        Dispatch(UpdateSoldierTrainingInfoCommand{
            .SoldierId = soldierId, .CheckCurrency = true, .UpdateSelectedSoldier = updateUI});
    }
}

// Paints what depends on the soldier's configuration alone: header, ability icons, team bonuses
// and token icon. Anything that changes with progress belongs in RefreshFullSoldierProgression.
void SoldierSheetView::RefreshSoldierConfig()
{
    RefreshSoldierHeader();
    const SoldierConfig& soldier = *_currentSoldierConfig;
    // Ability icons wait for the soldier's bundle; the repaint after the download fills them in.
    // The loop stops at the shorter list, so 3 widgets and 2 abilities paint indices 0 and 1.
    if (IsSoldierBundleAvailable()) {
        for (int index = 0; index < std::min(Count(_abilityWidgets), Count(soldier.abilityConfigs)); ++index) {
            const AbilityConfig& ability = *soldier.abilityConfigs[index];
            _abilityWidgets[index]->SetAbilityIcon(AssetBundlesHelper::LoadSpriteOrFallback(ability.spritePath),
                                                   ability.GetColor());
        }
    }
    // These two arrays and teamBonusWidgets are parallel: index 0 is the faction and index 1 the
    // trait. Reordering one means reordering all three.
    const TeamBonusType types[] = {TeamBonusType::FACTION, TeamBonusType::TRAIT};
    const Handle<Text> names[] = {_bonusFaction, _bonusTrait};
    for (int index = 0; index < 2 && index < Count(teamBonusWidgets); ++index) {
        const Ref<TeamBonusConfig> bonus =
            SoldierConfigHelper::GetTeamBonusConfig(soldier, *_soldiersConfigModel, types[index]);
        if (!bonus) {
            continue;
        }
        teamBonusWidgets[index]->SetTeamBonusIcon(AssetBundlesHelper::LoadSpriteOrFallback(bonus->iconPath),
                                                  bonus->bonusType);
        names[index]->SetText(bonus->LocalizedBonusName());
    }
    // Goes from soldier to token id to item. Either lookup may find nothing, and then the token
    // image is not changed.
    const uint32_t* tokenId = _itemsConfigModel->tokenIdsBySoldierId.Find(soldier.id);
    const Ref<ItemConfig> token =
        tokenId ? ItemHelper::GetItem(*tokenId, *_itemsConfigModel, *_gearsConfigModel) : nullptr;
    if (token) {
        _tokenImage->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback(token->iconPath));
    }
}

// The faction supplies only an icon and the expertise only a name, while the sub-role supplies
// both. Icons go through LoadIcon, so a layer without a path hands the header a null sprite.
void SoldierSheetView::RefreshSoldierHeader()
{
    const uint32_t id = _currentSoldierConfig->id;
    const SoldierLayerConfig& subRole = _soldiersConfigModel->GetSoldierSubRole(id);
    const SoldierLayerConfig& expertise = _soldiersConfigModel->GetSoldierExpertise(id);
    const SoldierLayerConfig& faction = _soldiersConfigModel->GetSoldierFaction(id);
    _headerWidget->SetHeader(
        Unicode::ToUpper(_currentSoldierConfig->FullName()), Localization::GetReadable(subRole.name, true),
        Localization::GetReadable(expertise.name, true), LoadIcon(faction.icon), LoadIcon(subRole.icon));
}

// Dereferences the cached progression without a test, which holds because RefreshAll, its only
// caller, has just set it.
void SoldierSheetView::RefreshFullSoldierProgression()
{
    _screenLockWidget->SetLockFeedback(!_currentSoldierProgress->unlocked);
    RefreshWeaponProgression();
    RefreshRankProgression(true);
    RefreshXpProgression();
    RefreshAbilityProgression();
    RefreshPowerProgression();
    RefreshGearsProgression();
}

// Chooses the weapon to show: the selected one for an owned soldier, otherwise the first in the
// soldier's ordered list, or id 0 when that list is absent or empty. The choice is only dispatched
// here; CurrentWeaponChangedHandler paints it.
void SoldierSheetView::RefreshWeaponProgression()
{
    const uint32_t soldierId = _currentSoldierConfig->id;
    const std::vector<uint32_t>* weapons = _itemsConfigModel->orderedWeaponIdsBySoldierId.Find(soldierId);
    uint32_t weaponId = weapons && !weapons->empty() ? weapons->front() : 0;
    if (_playerProgressionModel->HasSoldier(soldierId)) {
        weaponId = _currentSoldierProgress->selectedWeaponId;
    }
    // Set back to NORMAL first so that a call to action from the previous soldier does not linger.
    // A single craftable weapon is enough to raise it, hence the break.
    _changeWeaponButton->ChangeState(ButtonStateEnum::NORMAL);
    for (const uint32_t weapon : weapons ? *weapons : std::vector<uint32_t>()) {
        if (_inventoryService->GetWeaponState(soldierId, weapon) == CraftableItemStateEnum::CAN_CRAFT) {
            _changeWeaponButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
            break;
        }
    }
    Dispatch(New<WeaponEvent>(WeaponEvent::SELECT_WEAPON, weaponId));
}

// Paints the weapon panel from the session's current index. That index is checked against this
// soldier's list, and an index outside it, an unknown item or an item that is not a weapon leaves
// the panel as it is.
void SoldierSheetView::CurrentWeaponChangedHandler()
{
    if (!_currentSoldierConfig) {
        return;
    }
    const std::vector<uint32_t>* weapons =
        _itemsConfigModel->orderedWeaponIdsBySoldierId.Find(_currentSoldierConfig->id);
    const int index = _playerSessionModel->currentWeaponIndex;
    if (!weapons || index < 0 || index >= Count(*weapons)) {
        return;
    }
    const Ref<ItemConfig>* item = _itemsConfigModel->itemsById.Find((*weapons)[index]);
    const auto* weapon = item ? dynamic_cast<const WeaponItemConfig*>(item->Get()) : nullptr;
    if (!weapon) {
        return;
    }
    // The rarity colour is reserved for unlocked soldiers; locked ones get plain white whatever
    // the tier.
    _weaponTier->SetColor(_currentSoldierProgress->unlocked ? GetRarityColor(weapon->tier) : PUR_WHITE);
    _weaponName->SetText(Localization::GetReadable(weapon->name, true));
    _weaponTierName->SetText(Localization::GetReadable(WEAPON_TIER_KEY_PREFIX + std::to_string(weapon->tier), true));
    _weaponImage->SetSprite(AssetBundlesHelper::LoadSpriteOrFallback(weapon->iconPath));
}

// With direct true, as in a full refresh, the gauge jumps to its value and the power is repainted.
// After a rank-up it is false, so rank, token text and button change while the gauge keeps its
// present fill. The GUILD_PVP branch ignores the flag.
void SoldierSheetView::RefreshRankProgression(bool direct)
{
    const SoldierProgression& progression = *_currentSoldierProgress;
    const Ref<BattleContext> battle = _teamDeploymentModel->CurrentBattleContext();
    // A current battle context decides the mode; without one the deployment model's own mode
    // applies.
    const GameMode mode = battle ? battle->mode : _teamDeploymentModel->CurrentGameMode();
    // A locked soldier shows the rank its tier starts at, not the one in its progression.
    const int rank = progression.unlocked ? progression.rank : _currentTierConfig->startRank;
    _soldierRank->SetRank(progression.unlocked, rank);
    SetRankupButton();

    const uint32_t* tokenId = _itemsConfigModel->tokenIdsBySoldierId.Find(_currentSoldierConfig->id);
    const int owned = tokenId ? _playerProgressionModel->GetItemQuantity(*tokenId) : 0;
    // There is no ranking up in this mode, so the token count and gauge are blanked, and
    // SetRankupButton has already locked the button.
    if (mode == GameMode::GUILD_PVP) {
        _tokenAmount->SetText("");
        _rankGauge->SetFillAmount(0);
        RefreshPowerProgression();
    } else if (static_cast<float>(progression.rank) >= Constant(ConstantsIdHelper::SOLDIER_RANK_MAX)) {
        _tokenAmount->SetText(Unicode::ToUpper(std::to_string(owned) + "/" + "LABEL_MAX"_key.Get()));
        if (direct) {
            _rankGauge->SetFillAmount(1);
            RefreshPowerProgression();
        }
    } else {
        const int cost =
            SoldierConfigHelper::GetNextRankTokenCost(*_soldiersConfigModel, progression, GameMode::CAMPAIGN);
        _tokenAmount->SetText(StringFormatHelper::GetFractionFormat(std::to_string(owned), std::to_string(cost)));
        if (direct) {
            // With 30 of 80 tokens the fill is 0.375; with 100 of 80 it is 1.25 and gets clamped
            // to 1 below. A cost of 0 counts as full, which also avoids dividing by zero.
            const float fill = cost > 0 ? static_cast<float>(owned) / static_cast<float>(cost) : 1;
            _rankGauge->SetFillAmount(std::min(fill, 1.0f));
            RefreshPowerProgression();
        }
    }
    // The exact comparison works because a full gauge is written as the literal 1 or clamped to 1.
    // When direct is false, the colour follows whatever fill was there before.
    _rankGauge->SetColor(_rankGauge->FillAmount() == 1 ? SUN_YELLOW : PUR_WHITE);
}

// Shows either the rank-up button or the find button, never both, since every branch sets the
// visibility of each. Guild mode locks the rank-up button, enough tokens below the rank limit
// enable it, and everything else leads to the find button.
void SoldierSheetView::SetRankupButton()
{
    const SoldierProgression& progression = *_currentSoldierProgress;
    const Ref<BattleContext> battle = _teamDeploymentModel->CurrentBattleContext();
    const GameMode mode = battle ? battle->mode : _teamDeploymentModel->CurrentGameMode();
    if (mode == GameMode::GUILD_PVP) {
        _rankUpButton->Owner().SetActive(true);
        _rankUpButton->ChangeState(ButtonStateEnum::LOCK);
        _findButton->Owner().SetActive(false);
        return;
    }
    const uint32_t* tokenId = _itemsConfigModel->tokenIdsBySoldierId.Find(_currentSoldierConfig->id);
    const int owned = tokenId ? _playerProgressionModel->GetItemQuantity(*tokenId) : 0;
    const bool belowMax = static_cast<float>(progression.rank) < Constant(ConstantsIdHelper::SOLDIER_RANK_MAX);
    const int cost = SoldierConfigHelper::GetNextRankTokenCost(*_soldiersConfigModel, progression, GameMode::CAMPAIGN);
    if (belowMax && owned >= cost) {
        _rankUpButton->Owner().SetActive(true);
        _findButton->Owner().SetActive(false);
        _completedRankGauge->SetActive(true);
        _tokenAmount->SetColor(LIGHT_YELLOW);
        const std::vector<int>& currency = _currentTierConfig->currency;
        // The price table is indexed by the rank being bought. An unlocked soldier at rank 3 reads
        // entry 4, while a locked one whose tier starts at rank 2 reads entry 2. An index past the
        // end of the table gives a price of 0.
        const int priceIndex = progression.unlocked ? progression.rank + 1 : _currentTierConfig->startRank;
        _rankUpCost.amount = priceIndex < Count(currency) ? currency[priceIndex] : 0;
        const Ref<ItemConfig>* item = _itemsConfigModel->itemsById.Find(_rankUpCost.itemId);
        _rankUpButton->RefreshCurrency(item ? LoadIcon((*item)->iconPath) : nullptr, _rankUpCost.amount);
        const bool canAfford = _playerProgressionModel->CanAfford(_rankUpCost.itemId, _rankUpCost.amount);
        _rankUpButton->ChangeState(canAfford ? ButtonStateEnum::HIGHLIGHT : ButtonStateEnum::NOT_ENOUGH);
        // Both states were described with the RANK_UP title, so the title is refreshed after the
        // state change to let a locked soldier show ACTIVATE.
        _rankUpButton->RefreshTitle(progression.unlocked ? "RANK_UP"_key.GetReadable(true)
                                                         : "ACTIVATE"_key.GetReadable(true));
        // Comes last so that it overrides the affordability result: without its bundle a soldier
        // can be neither activated nor ranked up. The refresh after the download evaluates this
        // again.
        if (!IsSoldierBundleAvailable()) {
            _rankUpButton->ChangeState(ButtonStateEnum::DISABLED);
        }
        return;
    }
    // Reached either at the rank limit or with too few tokens. The first disables the find button;
    // the second keeps it usable.
    _findButton->Owner().SetActive(true);
    if (belowMax) {
        _findButton->ChangeState(ButtonStateEnum::NORMAL);
    } else {
        _findButton->ChangeState(ButtonStateEnum::DISABLED);
        _findButton->RefreshTitle("MAX_REACHED"_key.GetReadable(true));
    }
    _rankUpButton->Owner().SetActive(false);
    _completedRankGauge->SetActive(false);
    _tokenAmount->SetColor(PUR_WHITE);
}

// Paints level and title, settles the train button, then requests the neighbours' training data.
// It ends by repainting the power, so callers need no separate call for that.
void SoldierSheetView::RefreshXpProgression()
{
    const SoldierProgression& progression = *_currentSoldierProgress;
    const int maxLevel = static_cast<int>(Constant(ConstantsIdHelper::PLAYER_MAX_LEVEL));
    const std::string title = LevelTitle(progression.soldierLevel, maxLevel);
    _levelTitle->SetText(title);
    _level->SetText(progression.unlocked ? std::to_string(progression.soldierLevel) : "-");
    if (_motionLevel) {
        _motionLevel->SetText(title + std::to_string(progression.soldierLevel));
    }
    const int playerLevel = _playerProgressionModel->playerLevel;
    // Training is capped by the player's level: a level 12 soldier can train under a level 15
    // player, but at 15 the button locks with MAX_REACHED even if the game-wide limit is higher. A
    // locked soldier gets NOT_ACTIVATED instead.
    if (progression.unlocked && progression.soldierLevel < playerLevel) {
        _trainButton->RefreshTitle("TRAIN"_key.GetReadable(true));
        // A stored solution is announced through the model; without one, the button is set
        // directly and shows that training is possible but not yet known to be affordable.
        if (_soldierTrainingModel->soldierTrainingSolutionById.Contains(progression.soldierId)) {
            _soldierTrainingModel->TrainingInfoUpdated(progression.soldierId);
        } else {
            SetTrainButton(progression.soldierId);
        }
    } else {
        _trainButton->ChangeState(ButtonStateEnum::LOCK);
        _trainButton->RefreshTitle(progression.unlocked ? "MAX_REACHED"_key.GetReadable(true)
                                                        : "NOT_ACTIVATED"_key.GetReadable(true));
    }
    PreloadNeighbourSoldiersTrainData();
    RefreshPowerProgression();
}

// Looks only one level ahead. For a soldier at level 7 whose solution stops at 10, it compares the
// player's cash with the cost of level 8. A solution that stops at 7, or none at all, gives false.
bool SoldierSheetView::CanAffordNextTraining() const
{
    const SoldierProgression& progression = *_currentSoldierProgress;
    const Ref<TrainingSolution>* solution =
        _soldierTrainingModel->soldierTrainingSolutionById.Find(progression.soldierId);
    if (!solution || (*solution)->stopLevel < progression.soldierLevel + 1) {
        return false;
    }
    const int cost = (*solution)->GetTrainingExpenseAtLevel(progression.soldierLevel + 1).softCurrencyCost;
    return _playerProgressionModel->CanAfford(ItemIdHelper::CASH, cost);
}

// The id is ignored and the button is always computed for the soldier on screen, so an update
// about another soldier merely repaints the same result. The null check is needed because the
// signal is bound before the first RefreshAll.
void SoldierSheetView::SetTrainButton(uint32_t)
{
    if (!_currentSoldierProgress) {
        return;
    }
    const SoldierProgression& progression = *_currentSoldierProgress;
    const ReadableText train = "TRAIN"_key.GetReadable(true);
    if (CanAffordNextTraining()) {
        _trainButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
        _trainButton->RefreshTitle(train);
    } else if (progression.unlocked && progression.soldierLevel < _playerProgressionModel->playerLevel) {
        _trainButton->ChangeState(ButtonStateEnum::NORMAL);
        _trainButton->RefreshTitle(train);
    } else {
        _trainButton->ChangeState(ButtonStateEnum::LOCK);
        _trainButton->RefreshTitle(progression.unlocked ? "MAX_REACHED"_key.GetReadable(true)
                                                        : "NOT_ACTIVATED"_key.GetReadable(true));
    }
}

// An unlockable without configuration gives rank 0, which leaves the ability open to any unlocked
// soldier of rank 0 or above.
int SoldierSheetView::AbilityUnlockRank(UnlockableType type) const
{
    const Ref<UnlockableConfig>* config = _unlockablesConfigModel->unlockablesByType.Find(type);
    return config ? (*config)->value : 0;
}

// Widget 0 is the active ability and widget 1 the passive one. With an unlock rank of 4, an
// unlocked soldier at rank 3 still sees the lock and the text naming rank 4, and at rank 4 it
// opens. A locked soldier sees the lock at any rank.
void SoldierSheetView::RefreshAbilityProgression()
{
    const SoldierProgression& progression = *_currentSoldierProgress;
    const UnlockableType types[] = {UnlockableType::ABILITY_ACTIVE_ONE, UnlockableType::ABILITY_PASSIVE_ONE};
    for (int index = 0; index < 2 && index < Count(_abilityWidgets); ++index) {
        const int unlockRank = AbilityUnlockRank(types[index]);
        const bool unlocked = progression.unlocked && progression.rank >= unlockRank;
        const std::string text =
            Strings::Replace("SOLDIER_RANK"_key.Get(), SOLDIER_RANK_PLACEHOLDER, std::to_string(unlockRank));
        _abilityWidgets[index]->RefreshLockAbility(!unlocked, text);
    }
}

// Besides the power value, this switches the colours of the weapon, bonus and power panels between
// their locked and unlocked look. It therefore has to run whenever the unlocked state may have
// changed, not just the power.
void SoldierSheetView::RefreshPowerProgression()
{
    const bool unlocked = _currentSoldierProgress->unlocked;
    _power->SetText(unlocked
                        ? ReadableText(StringFormatHelper::ToThousandSeparatorFormat(_currentSoldierProgress->power))
                        : "LOCKED"_key.GetReadable(true));
    SetColor(_power, unlocked ? ELECTRIC_BLUE : PUR_WHITE);
    SetColor(_weaponImage, unlocked ? PUR_WHITE : LOCKED_BLUE_02);
    SetColor(_weaponName, unlocked ? PUR_WHITE : LOCKED_BLUE_02);
    SetColor(_powerPanel, unlocked ? POWER_PANEL : POWER_PANEL_LOCKED);
    SetColor(_weaponTierName, unlocked ? PUR_WHITE : PUR_WHITE_ALPHA);
    SetColor(_bonusPanel01, unlocked ? SOLDIER_SHEET_BONUS_PANEL : SOLDIER_SHEET_BONUS_PANEL_LOCKED);
    SetColor(_bonusPanel02, unlocked ? SOLDIER_SHEET_BONUS_PANEL : SOLDIER_SHEET_BONUS_PANEL_LOCKED);
    const Color bonusColor = unlocked ? PUR_WHITE : LOCKED_BLUE_02;
    SetColor(_bonusTrait, bonusColor);
    SetColor(_bonusFaction, bonusColor);
    SetColor(_bonusIconFaction, bonusColor);
    SetColor(_bonusIconTrait, bonusColor);
}

void SoldierSheetView::RefreshGearsProgression()
{
    const SoldierProgression& progression = *_currentSoldierProgress;
    const std::string grade = progression.unlocked ? StringFormatHelper::ToRoman(progression.gearLevel + 1) : "-";
    _gearLevel->SetText(grade);
    if (_motionGearLevel) {
        _motionGearLevel->SetText(grade);
    }
    const bool canUpgrade =
        progression.CanUpgradeGearLevel(static_cast<int>(Constant(ConstantsIdHelper::GEAR_GRADE_MAX)));
    // The button is hidden unless an upgrade is possible, and its state is kept in step with its
    // visibility.
    _upgradeGearsButton->ChangeState(canUpgrade ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
    _upgradeGearsButton->Owner().SetActive(canUpgrade);

    // Slots depend on the current gear level, so a gear upgrade swaps the whole set. If the level
    // has no slot list, only the buttons' visibility is updated.
    const std::vector<GearSlotConfig>* slots =
        _currentSoldierConfig->soldierGearLevelToSoldierGearSlotConfig.Find(progression.gearLevel);
    for (int index = 0; index < GearsConfigModel::GEAR_SLOT_COUNT && index < Count(_gearButtons); ++index) {
        GearButton& button = *_gearButtons[index];
        button.Owner().SetActive(progression.unlocked);
        if (!slots || index >= Count(*slots)) {
            continue;
        }
        const GearSlotConfig& slot = (*slots)[index];
        const Ref<ItemConfig> gear = ItemHelper::GetItem(slot.gearItemId, *_itemsConfigModel, *_gearsConfigModel);
        const Ref<Sprite> gearIcon = gear ? AssetBundlesHelper::LoadSpriteOrFallback(gear->iconPath) : nullptr;
        if (gearIcon) {
            button.RefreshPiece(gearIcon);
        }
        const CraftableItemStateEnum state = _inventoryService->GetSlotStatForSoldierId(slot, progression.soldierId);
        // Slots not yet equipped show the action their state allows. Equipped ones become SELECTED
        // and also receive the item id and an untinted icon.
        if (state != CraftableItemStateEnum::EQUIPED) {
            button.RefreshAvailableAction(state);
            continue;
        }
        button.ChangeState(ButtonStateEnum::SELECTED);
        button.SetItemId(slot.gearItemId);
        if (gearIcon) {
            button.RefreshIcon(gearIcon, PUR_WHITE);
        }
    }
}

// Requests training data for the soldiers on either side in the sorted list. With ids 11, 12 and
// 13 and soldier 11 on screen, only 12 is requested. A soldier missing from the list has no
// neighbours, and GetTrainingInfo drops those the player does not own.
void SoldierSheetView::PreloadNeighbourSoldiersTrainData()
{
    const std::vector<uint32_t>& ids = _playerSessionModel->SortedSoldierIds();
    const int index = IndexOf(ids, _currentSoldierConfig->id);
    if (index < 0) {
        return;
    }
    if (index > 0) {
        GetTrainingInfo(ids[index - 1], false);
    }
    if (index + 1 < Count(ids)) {
        GetTrainingInfo(ids[index + 1], false);
    }
}

// Updates the buttons after a store purchase without a full refresh. It only moves them upwards,
// from NOT_ENOUGH to HIGHLIGHT and from NORMAL to CALL_TO_ACTION, so locked or disabled buttons
// stay as they are.
void SoldierSheetView::OfferPurchasedHandler(StoreOffer&, const std::vector<RewardList>&)
{
    if (!_currentSoldierProgress) {
        return;
    }
    if (_rankUpButton->CurrentStateId() == ButtonStateEnum::NOT_ENOUGH &&
        _playerProgressionModel->CanAfford(_rankUpCost.itemId, _rankUpCost.amount)) {
        _rankUpButton->ChangeState(ButtonStateEnum::HIGHLIGHT);
    }
    if (_trainButton->CurrentStateId() == ButtonStateEnum::NORMAL && CanAffordNextTraining()) {
        _trainButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    }
    RefreshGearsProgression();
}

// Constants are stored as floats, so callers cast either the result or the value they compare. The
// id must exist, as there is no default.
float SoldierSheetView::Constant(uint32_t id) const
{
    return _constantsConfigModel->constantsById.At(id);
}

void SoldierSheetView::ShowFloatingText(const Handle<SceneObject>& anchor, std::string_view key)
{
    Dispatch(DisplayFloatingTextCommand{.transform = anchor, .text = Localization::GetReadable(key)});
}

// Unlocking affects nearly every section, from the lock overlay to colours and gear buttons, so
// the whole sheet is repainted.
void SoldierSheetView::SoldierUnlocedkHandler(uint32_t)
{
    RefreshAll();
}

void SoldierSheetView::SoldierRankedUpHandler(uint32_t)
{
    if (_currentSoldierProgress) {
        RefreshRankProgression(false);
    }
}

// The power needs no call of its own, because RefreshXpProgression finishes by repainting it.
void SoldierSheetView::SoldierTrainedHandler(uint32_t)
{
    if (_currentSoldierProgress) {
        RefreshXpProgression();
        RefreshGearsProgression();
    }
}

void SoldierSheetView::GearEquipedHandler(uint32_t)
{
    if (!_currentSoldierProgress) {
        return;
    }
    const bool unlocked = _currentSoldierProgress->unlocked;
    // Only the text is rewritten. Equipping gear does not unlock a soldier, so the colours that
    // RefreshPowerProgression would also apply can stay.
    _power->SetText(unlocked
                        ? ReadableText(StringFormatHelper::ToThousandSeparatorFormat(_currentSoldierProgress->power))
                        : "LOCKED"_key.GetReadable(true));
    RefreshGearsProgression();
}

void SoldierSheetView::GearLevelUpgradedHandler(uint32_t)
{
    if (_currentSoldierProgress) {
        RefreshGearsProgression();
    }
}

// The id is ignored: RefreshAll takes the soldier from the state context, so the context must
// already name the new soldier when this fires for the sheet to switch.
void SoldierSheetView::SelectedSoldierChangedHandler(uint32_t)
{
    if (_root->IsActiveSelf()) {
        RefreshAll();
    }
}

// Reacts only while the full sheet is the current state, for the soldier on screen, and when one
// of the two abilities shown is among the unlockables.
void SoldierSheetView::SoldierUnlockablesReachedHandler(uint32_t soldierId, const std::vector<UnlockableType>& types)
{
    const Handle<StateController> state = StateMachine().CurrentState();
    const bool isAbility =
        Contains(types, UnlockableType::ABILITY_ACTIVE_ONE) || Contains(types, UnlockableType::ABILITY_PASSIVE_ONE);
    if (state && state->Is<SoldierSheetState>() && _currentSoldierConfig && soldierId == _currentSoldierConfig->id &&
        isAbility) {
        RefreshAbilityProgression();
    }
}

// Serves both the gear buttons and CheckViewActivate's request for a given slot. The popup is
// opened by name alone, so the command carrying soldier and slot has to be dispatched first.
void SoldierSheetView::OnGearCraftingButtonClick(int gearSlot)
{
    if (!_currentSoldierConfig) {
        return;
    }
    SelectGearSlotCommand select;
    select.SoldierId = _currentSoldierConfig->id;
    select.SlotId = static_cast<uint32_t>(gearSlot);
    Dispatch(select);
    MissingScreenGuard::TryOpenPopup(GEAR_CRAFTING_POPUP);
}

void SoldierSheetView::OnUpgradeGearButtonClick(int)
{
    MissingScreenGuard::TryOpenPopup(GEAR_GRADE_UP_POPUP);
}

// Compares the displayed grade, one above the stored level, with the limit. With a limit of 10,
// stored level 9 reports MAX_REACHED and level 8 reports missing items.
void SoldierSheetView::OnLockedUpgradeGearButtonClick(int)
{
    const bool atMax =
        static_cast<float>(_currentSoldierProgress->gearLevel + 1) >= Constant(ConstantsIdHelper::GEAR_GRADE_MAX);
    ShowFloatingText(&_upgradeGearsButton->Owner(), atMax ? "MAX_REACHED" : "FLOATING_NOT_ENOUGH_ITEMS");
}

// The flag goes into the session so that a later entry to the sheet reopens the training popup;
// CheckViewActivate reads it. It is not cleared here.
void SoldierSheetView::OnTrainButtonClick(int)
{
    _playerSessionModel->shouldSoldierTrainingBeOpen = true;
    MissingScreenGuard::TryOpenPopup(TRAINING_POPUP);
}

// A missing progression is treated like a soldier that is not activated. For an unlocked one, the
// lock means its level has caught up with the player's.
void SoldierSheetView::OnLockedTrainButtonClick(int)
{
    const bool unlocked = _currentSoldierProgress && _currentSoldierProgress->unlocked;
    ShowFloatingText(&_trainButton->Owner(), unlocked ? "FLOATING_TEXT_TRAIN" : "NOT_ACTIVATED");
}

// Ignored while an upgrade sequence is playing. A soldier not yet owned and affordable is unlocked
// straight away by a network event, and the sheet repaints once soldierUnlocked fires. An owned
// soldier, or one the player cannot pay for, gets the rank-up popup.
void SoldierSheetView::OnRankupButtonClick(int)
{
    if (_playerSessionModel->isPlayingUpgradeSequence || !_currentSoldierConfig) {
        return;
    }
    const uint32_t soldierId = _currentSoldierConfig->id;
    if (!_playerProgressionModel->HasSoldier(soldierId) &&
        _playerProgressionModel->CanAfford(_rankUpCost.itemId, _rankUpCost.amount)) {
        Dispatch(New<SoldierNetworkEvent>(SoldierNetworkEvent::UNLOCK_SOLDIER, soldierId));
        return;
    }
    MissingScreenGuard::TryOpenPopup(RANK_UP_POPUP);
}

// Reached in guild mode only, since that is the one case where SetRankupButton chooses LOCK.
void SoldierSheetView::OnRankupLockedButtonClick(int)
{
    ShowFloatingText(&_rankUpButton->Owner(), "FLOATING_GENERIC_FORBIDDEN");
}

// Does nothing for a soldier without a token, because the search screen needs a token id to look
// for.
void SoldierSheetView::OnFindTokenButtonClick(int)
{
    const uint32_t* tokenId =
        _currentSoldierConfig ? _itemsConfigModel->tokenIdsBySoldierId.Find(_currentSoldierConfig->id) : nullptr;
    if (tokenId) {
        _stateProxyService->ChangeState<FindItemState>({.stateData = New<FindItemStateContext>(*tokenId)});
    }
}

void SoldierSheetView::OnWeaponChangeButtonClick(int)
{
    if (_playerSessionModel->isPlayingUpgradeSequence) {
        return;
    }
    StartRoutine(ShowWeaponScreen());
}

// The blurred capture is requested while the sheet is still showing, and the state changes one
// frame later. Leaving the sheet state makes CheckViewActivate hide the root, so changing it in
// the same frame could take the sheet away before it is captured.
Task<> SoldierSheetView::ShowWeaponScreen()
{
    Game::Instance().screenBlurMaker.CaptureAndBlurScreenshot();
    co_await NextFrame();
    StateMachine().ChangeState<WeaponChangeState>();
}

void SoldierSheetView::OnWeaponChangeButtonLockedClick(int)
{
    ShowFloatingText(_changeWeaponButton->Owner().Parent(), "FLOATING_LOCKED_MISSION");
}

// Announces the tab before starting the animation. This view also hears the signal, but
// OnSoldierInfoTabChange reacts only to the closing value, so opening a tab does not loop back.
void SoldierSheetView::OnInfoSheetClick(int initialTab)
{
    _playerSessionModel->soldierInfoTabChanged.Execute(initialTab);
    OpenInfoSheetTabs();
}

void SoldierSheetView::OpenInfoSheetTabs()
{
    // Jumping to Idle puts the animator in a known state, whatever it was playing, before the open
    // trigger is set.
    _animator->Play(ANIMATION_IDLE);
    _uiModel->screenSequenceEnded.Execute(true);
    _animator->SetTrigger(TRIGGER_TABS_OPEN);
}

// Closing arrives as a tab change carrying CLOSED_INFO_TAB. Real tab indices need no action,
// because OnInfoSheetClick already plays the opening.
void SoldierSheetView::OnSoldierInfoTabChange(int tab)
{
    if (tab == CLOSED_INFO_TAB) {
        CloseInfoSheetTabs();
    }
}

void SoldierSheetView::CloseInfoSheetTabs()
{
    _animator->SetTrigger(TRIGGER_TABS_CLOSE);
}

// The header button is blocked during every ceremony, the power button only during an unlock.
// Whatever is changed here has to be undone in OnSoldierCeremonyEnded.
void SoldierSheetView::OnSoldierCeremonyStarted(SoldierUpgradeType type, bool)
{
    _powerParent->interactable = type != SoldierUpgradeType::UNLOCK;
    _skipButton->EnableSkipMotion({this, &Self::SkipCeremony}, *_tutorialModel);
    _headerWidgetButton->interactable = false;
}

// Restores both buttons whatever the ceremony type, so none can leave one of them blocked.
void SoldierSheetView::OnSoldierCeremonyEnded(SoldierUpgradeType, bool)
{
    _powerParent->interactable = true;
    _skipButton->DisableSkipMotion();
    _headerWidgetButton->interactable = true;
}

void SoldierSheetView::SkipCeremony(int)
{
    _playerSessionModel->StopMotionSequence(true);
    // Stopping the sequence early may leave the power display partway, so the value and colours
    // are set again from the progression.
    if (_currentSoldierProgress) {
        RefreshPowerProgression();
    }
}

} // namespace Halberd
