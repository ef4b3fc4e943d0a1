/*
 * Lets the player pick a target level for the selected soldier, previews its stats and costs, and
 * sends the training request. RefreshAll shows what is already known with the content hidden and
 * asks for a training plan; TrainingMaterialsRefreshed receives the plan, picks the first target
 * and reveals the content. From then on _newLevel is the central state: clicks and holds change
 * it, and RefreshNetworkValues clamps it and redraws whatever depends on it. Confirming sends that
 * level, and the popup closes when the trained event arrives.
 */
#include "game/ui/upgrades/SoldierTrainingPopup.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/BuyContext.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/data/training/TrainingSolution.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TrainingCommands.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/progression/ProgressionService.h"
#include "game/ui/collection/GearWidgets.h"
#include "game/ui/collection/StatWidgets.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/upgrades/UpgradeIcons.h"

#include <algorithm>

namespace Halberd {

using namespace ItemIdHelper;

namespace {

// Tints the player's level, which is shown beside the target as the cap.
constexpr Color MAX_LEVEL_COLOR{0.32156864f, 0.5686275f, 0.7647059f, 1};
// Opaque black, put on a step button's icon whenever the button is enabled.
constexpr Color STEP_ICON_COLOR{0, 0, 0, 1};
constexpr int QUANTITY_GOAL = 16;
// Seconds that the floating text of a locked confirm stays up.
constexpr float FLOATING_TEXT_SECONDS = 1;

} // namespace

// The strings are separate from the member names, so renaming a member does not change the layout
// name it is filled from.
void SoldierTrainingPopup::Describe(TypeBuilder<SoldierTrainingPopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("subtitle", &Self::_subtitle).Required();
    type.Field("newLevelValue", &Self::_newLevelValue).Required();
    type.Field("maxLevelValue", &Self::_maxLevelValue).Required();
    type.Field("newLevelText", &Self::_newLevelText).Required();
    type.Field("consumedTrainingMatsText", &Self::_consumedTrainingMatsText).Required();
    type.Field("errorMessage", &Self::_errorMessage).Required();
    type.Field("statsChange", &Self::_statsChange).Required();
    type.Field("moreButton", &Self::_moreButton).Required();
    type.Field("lessButton", &Self::_lessButton).Required();
    type.Field("confirmButton", &Self::_confirmButton).Required();
    type.Field("currency", &Self::_currency).Required();
    // The layout name and the member differ here: "content" fills _root, the object that stays
    // hidden until the plan arrives.
    type.Field("content", &Self::_root).Required();
    type.Field("soldierPortrait", &Self::_soldierPortrait).Required();
    type.Field("trainingMaterialTemplate", &Self::_trainingMaterialTemplate).Required();
    type.Field("trainingMaterialContainer", &Self::_trainingMaterialContainer).Required();
}

// The order matters at the end: the tiles must exist and the button states must be registered
// before RefreshAll, since an answer to its plan request redraws both.
void SoldierTrainingPopup::Initialize()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _progressionService = GetTesselService<ProgressionService>();
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _soldierTrainingModel = GetModel<SoldierTrainingModel>();

    // This binding and the one on closed keep the session's shouldSoldierTrainingBeOpen flag in
    // step with the popup. OnDestroy takes both off again.
    _playerSessionModel->selectedSoldierConfigChanged.Bind({this, &Self::OnSoldierSelectionChanged});
    closed.Add({this, &Self::MarkAsClosed});

    const std::string& confirm = "CONFIRM"_key.ToUpper();
    _confirmButton->InitButton();
    // Each confirm state has its own callback: CALL_TO_ACTION trains, LOCK shows a floating text
    // and LOCK_NOT_ENOUGH starts a purchase of cash.
    _confirmButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnConfirm}, .title = confirm});
    _confirmButton->SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnLockedConfirm}, .title = confirm});
    _confirmButton->SetState(ButtonStateEnum::LOCK_NOT_ENOUGH,
                             {.callback = {this, &Self::OnNotEnoughConfirm}, .title = confirm});

    _moreButton->InitButton();
    _moreButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnMoreClicked}});
    _moreButton->SetState(ButtonStateEnum::DISABLED, {});
    // The click callback makes a single step, while onPress reports both press and release, which
    // OnUpdate needs to repeat steps during a hold.
    _moreButton->onPress.Add({this, &Self::OnMorePressed});
    _lessButton->InitButton();
    _lessButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnLessClicked}});
    _lessButton->SetState(ButtonStateEnum::DISABLED, {});
    _lessButton->onPress.Add({this, &Self::OnLessPressed});

    InitMaterialTiles();
    _levelChangeCurrentDelay = _levelButtonChangeDelayInitialDelay;
    _totalHoldTimer = 0;
    _holdTimer = 0;
    RefreshAll();
}

// Tile i stands for TRAINING_MATERIAL_IDS[i], and RefreshMaterialTiles relies on that order for
// both the item ids and the needed quantities. It is meant to run once, as each call appends a
// further set of tiles.
void SoldierTrainingPopup::InitMaterialTiles()
{
    for (size_t i = 0; i < TRAINING_MATERIAL_IDS.size(); ++i) {
        SceneObject& object = Instantiate(*_trainingMaterialTemplate, _trainingMaterialContainer.Get());
        object.SetName(fmt::format("{}_{}", object.Name(), i));
        CraftItemTileWidget& tile = object.RequireComponent<CraftItemTileWidget>();
        tile.Init(-1);
        const uint32_t itemId = TRAINING_MATERIAL_IDS[i];
        if (AbstractButton* button = object.GetComponentInChildren<AbstractButton>()) {
            // The id is captured by value because the loop variable is gone by the time the button
            // is clicked.
            button->onClick.Add({this, [this, itemId](int) { HandleClickOnFindTrainingMaterial(itemId); }});
        }
        // Scale and position are reset relative to the container, so values saved in the template
        // do not shift or resize the tile.
        object.transform.SetLocalScale({1, 1, 1});
        object.transform.SetLocalPosition({0, 0, 0});
        _consumedTrainingMats.emplace_back(&tile);
    }
}

// The models are fetched in Initialize, so each is checked for null in case the popup is destroyed
// before that ran. The bindings made while waiting for a plan or a training are removed here too,
// since the popup can go before either answer arrives.
void SoldierTrainingPopup::OnDestroy()
{
    closed.RemoveAll(this);
    if (_playerProgressionModel) {
        _playerProgressionModel->soldierTrained.UnbindAll(this);
    }
    if (_soldierTrainingModel) {
        _soldierTrainingModel->onTrainingInfoUpdated.UnbindAll(this);
    }
    if (_playerSessionModel) {
        _playerSessionModel->selectedSoldierConfigChanged.UnbindAll(this);
    }
    for (const Handle<HB_StandardIconButton>& button : {_moreButton, _lessButton}) {
        if (button) {
            button->onPress.RemoveAll(this);
        }
    }
    BasePopup::OnDestroy();
}

// Draws what is known without a plan and leaves the content hidden. The target starts at the
// player's level, the highest a soldier can be trained to, and is brought into range once the plan
// is there.
void SoldierTrainingPopup::RefreshAll()
{
    _root->SetActive(false);
    _newLevel = _playerProgressionModel->playerLevel;
    const uint32_t soldierId = _playerSessionModel->SelectedSoldierConfig()->id;
    _soldierConfig = _soldiersConfigModel->soldiersById.At(soldierId);
    _currentProgression = _playerProgressionModel->soldierIdToSoldierProgression.At(soldierId);
    _currentStat = _playerProgressionModel->soldierIdToCalculatedStat.GetOr(soldierId, Stat{});
    _simulatedProgression = New<SoldierProgression>();
    // Stepping the level changes the simulated progression again and again, so it is a copy;
    // _currentProgression stays the unchanged side of the stat comparison.
    SoldierProgression::Copy(*_currentProgression, *_simulatedProgression);
    _simulatedStat = _currentStat;

    _title->SetText("UPGRADE"_key.GetReadable(true));
    _subtitle->SetText("SOLDIER_LEVEL"_key.ToUpperReplace("{:SoldierLevel}", std::to_string(SoldierLevel())));
    _subtitle->SetColor(CustomColorHelper::PUR_WHITE);
    _maxLevelValue->SetText(
        StringFormatHelper::GetFractionFormat("", std::to_string(_playerProgressionModel->playerLevel)));
    _maxLevelValue->SetColor(MAX_LEVEL_COLOR);
    _soldierPortrait->SetSprite(UpgradeIcons::SoldierPortrait(*_soldierConfig));
    _currency->SetCurrencyTile(UpgradeIcons::ItemIcon(*_itemsConfigModel, CASH),
                               _playerProgressionModel->GetItemQuantity(CASH), CurrencyWidget::NO_CAP);

    const bool isAtPlayerLevel = SoldierLevel() == _playerProgressionModel->playerLevel;
    _newLevelText->SetText(isAtPlayerLevel ? "LEVEL_MAX_REACHED"_key.GetReadable(true)
                                           : "NEW_SOLDIER_LEVEL"_key.GetReadable(true));
    _errorMessage->Owner().SetActive(isAtPlayerLevel);
    if (isAtPlayerLevel) {
        _errorMessage->SetText("PLAYER_LEVEL_TOO_LOW"_key.GetReadable(true));
    }
    _statsChange->Owner().SetActive(!isAtPlayerLevel);
    CallForValue();
}

// Asks for the plan of an unlocked soldier. For a soldier missing from the session's unlocked list
// no request is sent, so the content that RefreshAll has hidden stays hidden.
void SoldierTrainingPopup::CallForValue()
{
    const uint32_t soldierId = _soldierConfig->id;
    const auto& unlocked = _playerSessionModel->unlockedSoldiers;
    const bool isUnlocked = std::ranges::any_of(
        unlocked, [soldierId](const Ref<SoldierProgression>& soldier) { return soldier->soldierId == soldierId; });
    if (!isUnlocked) {
        return;
    }
    // The flag keeps a second call from binding the handler twice while an answer is pending.
    // Binding comes before the dispatch, so an answer raised during the dispatch is still heard.
    if (!_isWaitingForValues) {
        _soldierTrainingModel->onTrainingInfoUpdated.Bind({this, &Self::TrainingMaterialsRefreshed});
        _isWaitingForValues = true;
    }
    GameAccessor::Dispatch(
        UpdateSoldierTrainingInfoCommand{.SoldierId = soldierId, .CheckCurrency = true, .UpdateSelectedSoldier = true});
}

/// The training service answers every soldier's update on one event, so only this soldier's plan is taken.
void SoldierTrainingPopup::TrainingMaterialsRefreshed(uint32_t soldierId)
{
    if (soldierId != _soldierConfig->id) {
        return;
    }
    // Unbinding after the first answer keeps a later update for the same soldier from replacing
    // the level that the player has stepped to in the meantime.
    _soldierTrainingModel->onTrainingInfoUpdated.UnbindAll(this);
    _isWaitingForValues = false;

    // Without a plan the maximum is the soldier's own level, which leaves no step to take.
    _maxLevel = SoldierLevel();
    if (TrainingSolution* solution = CurrentSolution()) {
        _maxLevel = solution->stopLevel;
        // Walks down from the highest planned level to the first one the player's cash covers. For
        // a soldier of level 10 with a plan up to 14 and cash for 12, it tries 14 and 13 and stops
        // at 12. If no level is affordable it ends at 11, the next level, and the confirm button
        // then offers a purchase.
        for (int level = _maxLevel; level > SoldierLevel(); --level) {
            _newLevel = level;
            if (_playerProgressionModel->CanAfford(CASH, solution->GetTrainingExpenseAtLevel(level).softCurrencyCost)) {
                break;
            }
        }
    }
    RefreshNetworkValues();
    _root->SetActive(true);
}

// Redraws the preview, the price, the tiles and the buttons for _newLevel. Callers may set
// _newLevel out of range, as a held button does at either end, because it is clamped here before
// it is used.
void SoldierTrainingPopup::RefreshNetworkValues()
{
    // The target lies between the next level and the maximum, and the next level wins if the two
    // conflict. At level 10 with a maximum of 14, a target of 15 becomes 14 and a target of 10
    // becomes 11. With a maximum of 10, a target of 20 becomes 11, so the popup can show the next
    // level as lacking materials.
    _newLevel = std::max(std::min(_newLevel, _maxLevel), SoldierLevel() + 1);
    _newLevel = std::min(_newLevel, std::max(_maxLevel, SoldierLevel() + 1));
    // A soldier at the player's level has no level ahead, so it shows its own rather than one above the cap.
    if (_maxLevel <= SoldierLevel() && SoldierLevel() >= _playerProgressionModel->playerLevel) {
        _newLevel = SoldierLevel();
    }

    _simulatedProgression->soldierLevel = _newLevel;
    _progressionService->SimulateSoldierLastUnlockables(*_simulatedProgression);
    _simulatedProgression->UpdateStat(_simulatedStat, *_soldierConfig, {}, true);
    _statsChange->PopulateStatsChange(*_soldiersConfigModel, *_currentProgression, *_simulatedProgression, _currentStat,
                                      _simulatedStat);
    _newLevelValue->SetText(std::to_string(_simulatedProgression->soldierLevel));

    // These defaults stand when there is no usable plan: a price of 0, no materials needed and not
    // sufficient, which leads to the locked state below.
    int price = 0;
    std::array<int, TrainingExpense::MATERIAL_COUNT> needed = {};
    bool isSufficient = false;
    TrainingSolution* solution = CurrentSolution();
    if (solution && solution->stopLevel >= solution->startLevel) {
        const TrainingExpense& expense = solution->GetTrainingExpenseAtLevel(_newLevel);
        price = expense.softCurrencyCost;
        needed = expense.materialQuantities;
        // Only a first assumption: RefreshMaterialTiles takes the flag by reference and clears it
        // if the player is short of a material.
        isSufficient = true;
    }
    RefreshMaterialTiles(isSufficient, needed);

    // The plan of a soldier at the player's level may hold that level itself, which cannot be trained to.
    if (SoldierLevel() >= _playerProgressionModel->playerLevel) {
        _consumedTrainingMatsText->SetText("");
        _errorMessage->Owner().SetActive(true);
        _errorMessage->SetText("PLAYER_LEVEL_TOO_LOW"_key.GetReadable(true));
        _statsChange->Owner().SetActive(false);
        _confirmButton->RefreshCurrency(UpgradeIcons::ItemIcon(*_itemsConfigModel, CASH), 0);
        _confirmButton->ChangeState(ButtonStateEnum::LOCK);
        RefreshStepButtons();
        return;
    }
    if (isSufficient) {
        _consumedTrainingMatsText->SetText("TRAINING_MATERIALS_CONSUMED"_key.GetReadable(true));
        _consumedTrainingMatsText->SetColor(CustomColorHelper::PUR_WHITE);
        _errorMessage->Owner().SetActive(false);
        _statsChange->Owner().SetActive(true);
    } else {
        _consumedTrainingMatsText->SetText("FLOATING_NOT_ENOUGH_ITEMS"_key.GetReadable(true));
        _consumedTrainingMatsText->SetColor(CustomColorHelper::ALERT_RED);
        _errorMessage->Owner().SetActive(true);
        _errorMessage->SetText("FIND_MORE_TRAINING_MATS"_key.GetReadable(true));
        _statsChange->Owner().SetActive(false);
    }

    _confirmButton->RefreshCurrency(UpgradeIcons::ItemIcon(*_itemsConfigModel, CASH), price);
    // Materials are judged before cash. Missing materials give LOCK even if the cash is short as
    // well, and LOCK_NOT_ENOUGH is left for the case where cash alone is lacking, which a purchase
    // can settle.
    if (!isSufficient) {
        _confirmButton->ChangeState(ButtonStateEnum::LOCK);
    } else if (_playerProgressionModel->CanAfford(CASH, price)) {
        _confirmButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    } else {
        _confirmButton->ChangeState(ButtonStateEnum::LOCK_NOT_ENOUGH);
    }
    RefreshStepButtons();
}

// Draws every tile and narrows isSufficient along the way. The flag can only go from true to false
// here, so a caller that passes false for a missing plan gets false back even though nothing is
// needed.
void SoldierTrainingPopup::RefreshMaterialTiles(
    bool& isSufficient, const std::array<int, TrainingExpense::MATERIAL_COUNT>& neededQuantities)
{
    for (size_t i = 0; i < _consumedTrainingMats.size(); ++i) {
        const uint32_t itemId = TRAINING_MATERIAL_IDS[i];
        const int owned = _playerProgressionModel->GetItemQuantity(itemId);
        const int needed = neededQuantities[i];
        const bool hasEnough = owned >= needed;
        // An owned quantity of 0 shows FIND even when none is needed, yet it does not count as a
        // shortage. Owning 0 of 0 gives FIND and leaves isSufficient alone, 5 of 3 gives OWNED,
        // and 2 of 3 gives FIND and clears the flag.
        const CraftableItemStateEnum state =
            hasEnough && owned > 0 ? CraftableItemStateEnum::OWNED : CraftableItemStateEnum::FIND;
        CraftItemTileWidget& tile = *_consumedTrainingMats[i];
        tile.SetItemTile(UpgradeIcons::ItemIcon(*_itemsConfigModel, itemId), owned, needed, itemId, QUANTITY_GOAL,
                         state, true);
        if (needed > 0) {
            tile.SetEnabledAspect();
        } else {
            tile.SetDisabledAspect();
        }
        isSufficient = isSufficient && hasEnough;
    }
}

// For a soldier of level 10 with a maximum of 14, a target of 11 allows only steps up, 12 and 13
// allow both, and 14 only steps down. When the maximum is the soldier's own level, both buttons
// are disabled.
void SoldierTrainingPopup::RefreshStepButtons()
{
    const bool canStepUp = _newLevel < _maxLevel;
    _moreButton->ChangeState(canStepUp ? ButtonStateEnum::NORMAL : ButtonStateEnum::DISABLED);
    if (canStepUp) {
        // Set after ChangeState, so this color is applied on top of the new state.
        _moreButton->RefreshIconColor(STEP_ICON_COLOR);
    }
    const bool canStepDown = SoldierLevel() + 1 < _newLevel;
    _lessButton->ChangeState(canStepDown ? ButtonStateEnum::NORMAL : ButtonStateEnum::DISABLED);
    if (canStepDown) {
        _lessButton->RefreshIconColor(STEP_ICON_COLOR);
    }
}

void SoldierTrainingPopup::OnMoreClicked(int)
{
    LevelButtonHeld(1);
}

void SoldierTrainingPopup::OnLessClicked(int)
{
    LevelButtonHeld(-1);
}

// Shared by single clicks and by the repeats of a hold. The sum may leave the range for a moment,
// and RefreshNetworkValues brings it back.
void SoldierTrainingPopup::LevelButtonHeld(int change)
{
    _newLevel += change;
    RefreshNetworkValues();
}

// Puts the repeat back to its slow start, so that the next hold has to pass the start delay again
// and does not go on at the speed of the last one.
void SoldierTrainingPopup::ResetLevelChangeCurrentDelay()
{
    _levelChangeCurrentDelay = _levelButtonChangeDelayInitialDelay;
    _totalHoldTimer = 0;
    _holdTimer = 0;
}

void SoldierTrainingPopup::OnMorePressed(bool isPressed)
{
    _moreButtonHeld = isPressed;
    if (!isPressed) {
        ResetLevelChangeCurrentDelay();
    }
}

void SoldierTrainingPopup::OnLessPressed(bool isPressed)
{
    _lessButtonHeld = isPressed;
    if (!isPressed) {
        ResetLevelChangeCurrentDelay();
    }
}

// Repeats level steps while a step button is held, faster the longer it is held. Without a held
// button the timers stand still; the release handlers have already reset them.
void SoldierTrainingPopup::OnUpdate()
{
    if (!_lessButtonHeld && !_moreButtonHeld) {
        return;
    }
    const float delta = Time::Delta();
    _totalHoldTimer += delta;
    // The start delay keeps a short press from repeating, so a plain click makes no extra step
    // here.
    if (_totalHoldTimer <= _levelButtonStartDelay) {
        return;
    }
    _holdTimer += delta;
    // The wait between steps shrinks steadily with the time held. With an acceleration of 0.1, for
    // example, each second held would take 0.1 off the wait. The test precedes the subtraction, so
    // the last cut can end slightly below the minimum, by less than one frame's worth.
    if (_levelChangeCurrentDelay > _levelButtonChangeDelayMinDelay) {
        _levelChangeCurrentDelay -= delta * _levelButtonChangeAcceleration;
    }
    if (_holdTimer >= _levelChangeCurrentDelay) {
        // If both buttons are held, the step goes down.
        LevelButtonHeld(_lessButtonHeld ? -1 : 1);
        _holdTimer = 0;
    }
}

void SoldierTrainingPopup::OnConfirm(int)
{
    // The popup stays open until the trained event arrives, so confirm can be pressed again; the
    // flag keeps the handler from being bound twice.
    if (!_isWaitingForTraining) {
        _playerProgressionModel->soldierTrained.Bind({this, &Self::SoldierTrainCompleteHandler});
        _isWaitingForTraining = true;
    }
    DispatchTessel(this, New<SoldierTrainingNetworkEvent>(SoldierTrainingNetworkEvent::TRAIN_SOLDIER,
                                                          _soldierConfig->id, _newLevel, &_confirmButton->Owner()));
}

void SoldierTrainingPopup::SoldierTrainCompleteHandler(uint32_t)
{
    _playerProgressionModel->soldierTrained.UnbindAll(this);
    _isWaitingForTraining = false;
    // Training changes the soldier's level and uses up materials and cash, so the stored plans no
    // longer fit and are marked outdated before the trainable states are updated.
    _soldierTrainingModel->TrainingSolutionsOutdated();
    GameAccessor::Dispatch(UpdateSoldiersTrainableStateCommand{});
    Close();
}

void SoldierTrainingPopup::OnNotEnoughConfirm(int)
{
    TrainingSolution* solution = CurrentSolution();
    // The cost is read again for the current target, so it matches the price on the button.
    // Without a plan it is 0.
    const int cost = solution ? solution->GetTrainingExpenseAtLevel(_newLevel).softCurrencyCost : 0;
    const BuyMessage message{ConfirmAnchor(), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
    auto context = New<DefaultBuyContext>(Price(CASH, cost), _playerProgressionModel->GetItemQuantity(CASH), message);
    DispatchTessel(this, New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
}

void SoldierTrainingPopup::OnLockedConfirm(int)
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{.transform = ConfirmAnchor(),
                                                      .text = "FLOATING_NOT_ENOUGH_ITEMS"_key.GetReadable(),
                                                      .duration = FLOATING_TEXT_SECONDS});
}

void SoldierTrainingPopup::HandleClickOnFindTrainingMaterial(uint32_t itemId)
{
    _stateProxyService->ChangeState<FindItemState>({.stateData = New<FindItemStateContext>(itemId)});
    Close();
}

// Clears the session's open flag when the selection becomes empty or moves to a soldier who is not
// unlocked. Selecting the same soldier again, or another unlocked one, leaves the flag as it is.
void SoldierTrainingPopup::OnSoldierSelectionChanged()
{
    const Ref<SoldierConfig>& selected = _playerSessionModel->SelectedSoldierConfig();
    if (selected && _soldierConfig && selected->id == _soldierConfig->id) {
        return;
    }
    const auto& unlocked = _playerSessionModel->unlockedSoldiers;
    const bool isUnlocked = selected && std::ranges::any_of(unlocked, [&](const Ref<SoldierProgression>& soldier) {
                                return soldier->soldierId == selected->id;
                            });
    if (!isUnlocked) {
        _playerSessionModel->shouldSoldierTrainingBeOpen = false;
    }
}

// Bound to the closed event, so the flag is cleared in one place whichever handler closes the
// popup.
void SoldierTrainingPopup::MarkAsClosed(IPopup&)
{
    _playerSessionModel->shouldSoldierTrainingBeOpen = false;
}

// Returns null when the model has no plan for the soldier, which callers must check. The model
// keeps the plan and the pointer is only borrowed, so it is fetched anew for each use and not
// stored.
TrainingSolution* SoldierTrainingPopup::CurrentSolution() const
{
    const Ref<TrainingSolution>* solution = _soldierTrainingModel->soldierTrainingSolutionById.Find(_soldierConfig->id);
    return solution ? solution->Get() : nullptr;
}

// The parent of the confirm button, used as the anchor for both the floating text and the purchase
// message.
Handle<SceneObject> SoldierTrainingPopup::ConfirmAnchor() const
{
    return _confirmButton->Owner().Parent();
}

} // namespace Halberd
