/*
 * Presents the soldiers won in a gacha through three views that follow GachaSoldierState
 * independently: one for the texts and the item tile, one for the 3D model, one for the camera.
 * They share the session's fullSoldierIds, whose front is the soldier on show. The model and the
 * camera both wait for the same preview to be ready, and the camera's animator states, passed
 * through CameraModel, tell the model view when to finish. The continue button removes the front
 * id and enters the state again until the list is empty, which leaves the player on the rewards.
 */
#include "game/ui/gacha/GachaSoldierViews.h"

#include "ai/runtime/animation/StateMachineWatcher.h"
#include "base/log/Console.h"
#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/bundles/Bundles.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/animation/AnimatorExtension.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/animation/MorphologyHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"
#include "game/ui/gacha/GachaPurchasedView.h"
#include "game/ui/gacha/GachaTileWidgets.h"
#include "game/ui/previews/SoldierPreviewWait.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char CEREMONY_STATE[] = "GachaSoldierScreen_Ceremony";
constexpr char TILE_APPEAR_REVEALED[] = "GachaItem_AppearRevealed";
constexpr int TILE_MASK = ItemTileStyleEnum::TOKENS | ItemTileStyleEnum::FIND;
/// Whatever brought a soldier reveals as the rarest.
constexpr int SOLDIER_RARITY = 4;

bool IsSoldierState(const StateController* state)
{
    return state && state->Is<GachaSoldierState>();
}

// The text view and the preview view both call this on entry. Once the first call's restore has
// filled the list, the second does nothing.
void RestorePurchaseIfEmpty(const VantorComplientView& view, const PlayerSessionModel& session)
{
    if (session.fullSoldierIds.empty()) {
        view.Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_PURCHASED_OFFER_AND_LOOTS));
    }
}

} // namespace

void GachaSoldierView::Describe(TypeBuilder<GachaSoldierView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("gachaItem", &Self::_gachaItem).Required();
    type.Field("continueButton", &Self::_continueButton).Required();
    type.Field("soldierFirstNameText", &Self::_soldierFirstNameText).Required();
    type.Field("soldierSecondNameText", &Self::_soldierSecondNameText).Required();
    type.Field("soldierFactionText", &Self::_soldierFactionText).Required();
    type.Field("soldierSubroleText", &Self::_soldierSubroleText).Required();
    type.Field("soldierNationalityText", &Self::_soldierNationalityText).Required();
    type.Field("soldierFactionIcon", &Self::_soldierFactionIcon).Required();
    type.Field("soldierNationalityIcon", &Self::_soldierNationalityIcon).Required();
    type.Field("soldierRoleIcon", &Self::_soldierRoleIcon).Required();
    type.Field("scaledCanvasAnimator", &Self::_scaledCanvasAnimator).Required();
}

void GachaSoldierView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _itemsModel = GetModel<ItemsConfigModel>();
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _uiModel = GetTesselModel<UIModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _tutorialModel = GetModel<TutorialModel>();
    InitializationComplete();
}

void GachaSoldierView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
}

void GachaSoldierView::InitializationComplete()
{
    _continueButton->InitButton();
    _continueButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnContinuebuttonClicked},
                                                                .title = "CONTINUE"_key.GetReadable(true)});
    _continueButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void GachaSoldierView::OnStateChanged(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

// Runs anew for each soldier, since the continue button leaves the state and enters it again while
// ids remain.
void GachaSoldierView::CheckViewActivate(const StateController* state)
{
    if (!IsSoldierState(state)) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    // The button and the tile may still be on from the soldier before; OnEnd brings them back once
    // the ceremony has had its time.
    _continueButton->Owner().SetActive(false);
    _gachaItem->Owner().SetActive(false);
    SetupSoldierInfos();
    // Started even when there was no soldier to set up, because OnEnd is what shows the button
    // that leads out of this screen.
    StartRoutine(OnEnd());
    _scaledCanvasAnimator->Play(CEREMONY_STATE, 0, 0.0f);
}

// Fills the texts and icons from the configs of the soldier at the front of the list, the same one
// that OnContinuebuttonClicked later removes.
void GachaSoldierView::SetupSoldierInfos()
{
    RestorePurchaseIfEmpty(*this, *_playerSessionModel);
    if (_playerSessionModel->fullSoldierIds.empty()) {
        // Nothing to present: the continue button still leads on to the rewards.
        LiveLogger::LogWarning("No soldier to present after the gacha: showing its rewards.");
        return;
    }
    const uint32_t soldierId = _playerSessionModel->fullSoldierIds.front();
    // Stored in the field because RefreshItemTile, called at the end, reads the soldier from
    // there.
    currentSoldierConfig = _soldiersModel->GetSoldierConfigById(soldierId);
    const SoldierConfig& soldier = *currentSoldierConfig;
    _soldierFirstNameText->SetText(soldier.FirstName(true));
    const ReadableText secondName = soldier.SecondName(true);
    _soldierSecondNameText->SetText(secondName);

    const SoldierLayerConfig& faction = _soldiersModel->GetSoldierFaction(soldierId);
    const SoldierLayerConfig& subRole = _soldiersModel->GetSoldierSubRole(soldierId);
    const SoldierLayerConfig& role = _soldiersModel->GetSoldierRole(soldierId);
    _soldierFactionText->SetText(Localization::GetReadable(faction.name, true));
    _soldierSubroleText->SetText(Localization::GetReadable(subRole.name, true));
    _soldierNationalityText->SetText(Localization::GetReadable(soldier.nationality, true));
    _soldierFactionIcon->SetSprite(Assets().Load<Sprite>(faction.icon));
    _soldierRoleIcon->SetSprite(Assets().Load<Sprite>(role.icon));
    _soldierNationalityIcon->SetSprite(Assets().Load<Sprite>(soldier.nationFlag));

    Transform& name = _soldierFirstNameText->Owner().transform;
    const Vector3 position = name.LocalPosition();
    // The first name's height depends on whether a second name is shown with it: an empty one
    // selects NAME_YPOSITION_NORMAL, any other NAME_YPOSITION_LOW. It is set for each soldier
    // because the same text object serves them all; x and z keep their values.
    const float height = secondName.text.empty() ? NAME_YPOSITION_NORMAL : NAME_YPOSITION_LOW;
    name.SetLocalPosition({position.x, height, position.z});
    RefreshItemTile();
}

// Looks for the reward that brought this soldier: the first item in the last loot that is either
// the soldier's token or the full token and has a usable config. If the two ids were 12 and 57 and
// the rewards 5, 57, 12, then 5 is passed over, 57 fills the tile and 12 is not looked at.
void GachaSoldierView::RefreshItemTile()
{
    const uint32_t soldierId = currentSoldierConfig->id;
    // A soldier without an entry in the table gets 0 here, which then stands for no token in the
    // comparison below.
    const uint32_t tokenId = _itemsModel->tokenIdsBySoldierId.GetOr(soldierId, 0);
    const uint32_t fullTokenId = _itemsModel->fulltokenIdsBySoldierId.GetOr(soldierId, 0);
    for (const RewardList& loot : _storeModel->lastLootPurchased) {
        for (const auto& [itemId, quantity] : loot.rewards) {
            if (itemId != tokenId && itemId != fullTokenId) {
                continue;
            }
            const Ref<ItemConfig>* found = _itemsModel->itemsById.Find(itemId);
            if (!found) {
                Console::Warning(fmt::format("[Gacha soldier View] Reward : cannot find item: {}", itemId));
                continue;
            }
            const ItemConfig* config = found->Get();
            if (!config || config->iconPath.empty()) {
                LiveLogger::LogWarning(GachaPurchasedView::InvalidItemWarning(config));
                // A match that cannot be drawn does not end the search; the other of the two ids
                // may still follow.
                continue;
            }
            _gachaItem->SetGachaTile(Assets().Load<Sprite>(config->iconPath), quantity, itemId, SOLDIER_RARITY,
                                     TILE_MASK);
            return;
        }
    }
}

// Ends the ceremony after a fixed delay and not on an animation event, so ANIMATION_DELAY has to
// fit the length of the canvas animation.
Task<> GachaSoldierView::OnEnd()
{
    co_await WaitSeconds(ANIMATION_DELAY);
    _continueButton->Owner().SetActive(true);
    // The tile is switched on before its speed and motion are set, so that its animator is active
    // when told to play.
    _gachaItem->Owner().SetActive(true);
    _gachaItem->SetAnimationsSpeed(1);
    _gachaItem->PlayAnimatorMotion(TILE_APPEAR_REVEALED, 0);
    // GachaSequenceRootView is bound to this signal and turns its skip button off, now that the
    // continue button is there.
    _uiModel->skipEnabled.Execute(false);
    _uiModel->screenSequenceEnded.Execute(true);
}

// Takes the shown soldier off the list and moves on. With the ids 7 and 9, the first click removes
// 7 and comes back to this state for 9; the second removes 9 and stays on the rewards. An empty
// list is logged and still leads to the rewards.
void GachaSoldierView::OnContinuebuttonClicked(int)
{
    // A reference to the session's own list: the erase below has to be seen by the other views,
    // which read the front of the same list.
    std::vector<uint32_t>& soldierIds = _playerSessionModel->fullSoldierIds;
    if (soldierIds.empty()) {
        LiveLogger::LogWarning("We tried to remove a fullsoldier on Gacha soldier view but was empty. How could you be "
                               "in that view if already has no fullSoldierIds ?");
    } else {
        const uint32_t soldierId = soldierIds.front();
        const Ref<SoldierProgression>* progression =
            _playerProgressionModel->soldierIdToSoldierProgression.Find(soldierId);
        // The unlock is requested just for a soldier that has a progression entry, is not yet
        // unlocked, and when the forced tutorial is complete. In the other cases the id is removed
        // without a request.
        if (progression && !(*progression)->unlocked && _tutorialModel->IsForcedTutorialComplete()) {
            Dispatch(New<SoldierNetworkEvent>(SoldierNetworkEvent::UNLOCK_SOLDIER, soldierId));
        }
        soldierIds.erase(soldierIds.begin());
    }
    _uiModel->skipEnabled.Execute(true);
    // The rewards state is set first even when more soldiers follow, so the second SetState is a
    // real change of state and makes all three views start over. GachaPurchasedView has raised its
    // `skipped` flag by then and does not play its reveal during the pass.
    StateMachine().SetState<GachaPurchasedState>();
    if (!soldierIds.empty()) {
        StateMachine().SetState<GachaSoldierState>();
    }
}

void GachaSoldierPreviewView::Describe(TypeBuilder<GachaSoldierPreviewView>& type)
{
    type.Field("manStdRoot", &Self::_manStdRoot).Required();
    type.Field("manHvyRoot", &Self::_manHvyRoot).Required();
    type.Field("femStdRoot", &Self::_femStdRoot).Required();
}

void GachaSoldierPreviewView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // Filled before InitializationComplete, which goes through the map to scale the roots.
    _roots = {{MorphologyHelper::MAN_STD, _manStdRoot},
              {MorphologyHelper::MAN_HVY, _manHvyRoot},
              {MorphologyHelper::FEM_STD, _femStdRoot}};
    _battleModel = GetTesselModel<BattleModel>(this);
    _cameraModel = GetModel<CameraModel>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    InitializationComplete();
}

void GachaSoldierPreviewView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
    if (_cameraModel) {
        _cameraModel->onCameraAnimatorEnterStateChanged.UnbindAll(this);
    }
    Execute(ClearSoldiersPreviewCommand{});
}

void GachaSoldierPreviewView::InitializationComplete()
{
    for (const Handle<SceneObject>& root : _roots.Values()) {
        // The scale sits on the roots, and whatever is put under them gets a local scale of one,
        // so each model has the same factor whichever root it lands on.
        root->transform.SetLocalScale({SOLDIER_CONSTANT_SCALE, SOLDIER_CONSTANT_SCALE, SOLDIER_CONSTANT_SCALE});
    }
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    CheckActivate(StateMachine().CurrentState().Get());
}

void GachaSoldierPreviewView::OnStateChanged(StateController*, StateController& to)
{
    CheckActivate(&to);
}

// Clears away the previous soldier first and only then looks at the state, so the same code serves
// leaving the screen and moving on to the next soldier.
void GachaSoldierPreviewView::CheckActivate(const StateController* state)
{
    // 0 means that no soldier is on show. The preview is looked up by id and may be gone or have
    // no root, in which case there is nothing to hide.
    if (_currentSoldierId != 0) {
        if (const Ref<UISoldier> preview = uiSoldiersModel->GetSoldier(_currentSoldierId);
            preview && preview->soldierRoot) {
            preview->soldierRoot->SetActive(false);
        }
        _currentSoldierId = 0;
    }
    if (!IsSoldierState(state)) {
        // A preview that becomes ready after the screen has been left must not be shown.
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
        return;
    }
    RestorePurchaseIfEmpty(*this, *_playerSessionModel);
    StartRoutine(InstantiateSoldierDelayed(GACHA_ANIMATION_DELAY));
}

// The list is read after the delay and not before it, which gives a restored purchase time to fill
// it. If it is still empty then, no model is requested.
Task<> GachaSoldierPreviewView::InstantiateSoldierDelayed(float delay)
{
    co_await WaitSeconds(delay);
    if (!_playerSessionModel->fullSoldierIds.empty()) {
        InstanciateSoldier(_playerSessionModel->fullSoldierIds.front());
    }
}

void GachaSoldierPreviewView::InstanciateSoldier(uint32_t id)
{
    const Ref<SoldierConfig> soldier = soldiersConfigModel->GetSoldierConfigById(id);
    if (!soldier) {
        return;
    }
    // Set before the wait for the preview, because the callback leads to CameraAnimationReady,
    // which finds the model by this id.
    _currentSoldierId = soldier->id;
    // A true result ends the work here. Otherwise the preview has to be requested below, with a
    // placeholder to fill the time when bundles are enabled.
    if (WaitForSoldierPreview(*uiSoldiersModel, soldier->id, {this, &Self::OnSoldierPreviewReady})) {
        return;
    }
    if (Bundles::Instance().Enabled()) {
        if (SceneObject* placeholder = AddPlaceholderSoldier(*soldier)) {
            InitializePlaceholder(*soldier, *placeholder);
        }
    }
    const Handle<StateController> state = StateMachine().CurrentState();
    // The request carries the type of the current state, or null if there is none.
    Dispatch(RequestSoldierPreviewCommand(state ? &state->GetType() : nullptr, {soldier}));
}

// The placeholder goes under the MAN_STD root whatever the soldier's morphology; the config is not
// consulted.
void GachaSoldierPreviewView::InitializePlaceholder(const SoldierConfig&, SceneObject& placeholderSoldier)
{
    placeholderSoldier.SetParent(_roots.At(MorphologyHelper::MAN_STD).Get());
    placeholderSoldier.transform.SetLocalPosition(Math::ZERO);
    placeholderSoldier.transform.SetLocalRotation(Math::IDENTITY);
    placeholderSoldier.transform.SetLocalScale(Math::ONE);
}

// Puts the finished model in place, then makes sure that CameraAnimationReady runs once the camera
// has reached its victory state. The model and the camera are prepared independently and either
// can be first, so both orders are handled at the end.
void GachaSoldierPreviewView::OnSoldierPreviewReady(UISoldier& soldier)
{
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    // Removed before the root is tested, so the placeholder also goes when the preview has arrived
    // without a model.
    RemovePlaceholder(soldier.soldierConfig.Get());
    if (!soldier.soldierRoot) {
        return;
    }
    const std::string& morphology = soldier.soldierConfig->morphology;
    // A morphology that is not in the map falls back to MAN_STD, so the error below is reached
    // just when the root found is itself null.
    const Handle<SceneObject> root = _roots.GetOr(morphology, _roots.At(MorphologyHelper::MAN_STD));
    if (root) {
        SceneObject& soldierRoot = *soldier.soldierRoot;
        soldierRoot.SetParent(root.Get());
        // Resets what the model had from its former parent, so that the root alone decides its
        // place, direction and size.
        soldierRoot.transform.SetLocalPosition(Math::ZERO);
        soldierRoot.transform.SetLocalRotation(Math::IDENTITY);
        soldierRoot.transform.SetLocalScale(Math::ONE);
        // Called while the model is still to be activated, so the weapon is dealt with before the
        // soldier is shown.
        OnWeaponChanged(soldier.SoldierId());
        soldierRoot.SetActive(true);
    } else {
        LiveLogger::LogError(fmt::format("Missing root for the {} morphology.", morphology));
    }
    // The camera may already be in its victory state; waiting for the enter event would then wait
    // for something that has passed.
    if (_cameraModel->GetLastAnimatorEnterState<GachaSoldierCameraView>() == AnimatorHelper::CAMERA_VICTORY_FULL_HASH) {
        StartRoutine(CoCameraAnimationReady());
        return;
    }
    // Unbound first so that a binding left from an earlier soldier does not make the handler run
    // twice.
    _cameraModel->onCameraAnimatorEnterStateChanged.UnbindAll(this);
    _cameraModel->onCameraAnimatorEnterStateChanged.Bind({this, &Self::CameraEnterAnimation});
}

// States other than the victory are ignored and leave the handler bound; the victory unbinds it,
// so it acts once for each binding.
void GachaSoldierPreviewView::CameraEnterAnimation(ICameraView&, int animationHash)
{
    if (animationHash == AnimatorHelper::CAMERA_VICTORY_FULL_HASH) {
        _cameraModel->onCameraAnimatorEnterStateChanged.UnbindAll(this);
        CameraAnimationReady();
    }
}

Task<> GachaSoldierPreviewView::CoCameraAnimationReady()
{
    co_await NextFrame();
    CameraAnimationReady();
}

/// The soldier stands still: the victory belongs to the camera's move, and the last battle's outcome has nothing to do
/// with the purchase.
void GachaSoldierPreviewView::CameraAnimationReady()
{
    // Looked up afresh, since a frame or more may have passed: if the screen was left meanwhile,
    // CheckActivate has reset the id to 0 and nothing is shown.
    const Ref<UISoldier> preview = _currentSoldierId != 0 ? uiSoldiersModel->GetSoldier(_currentSoldierId) : nullptr;
    if (!preview || !preview->soldierRoot) {
        return;
    }
    preview->soldierRoot->SetActive(true);
    RemovePlaceholder(preview->soldierConfig.Get());
}

void GachaSoldierCameraView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _animator = Owner().GetComponent<Animator>();
    uiSoldiersModel = GetModel<UISoldiersModel>();
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    InitializationComplete();
}

void GachaSoldierCameraView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (uiSoldiersModel) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    }
    if (_playerSessionModel) {
        // This is a single slot and not a list of listeners, so it is emptied by assignment;
        // otherwise the session would keep a callback to a destroyed view.
        _playerSessionModel->onSoldiersDataFilled = nullptr;
    }
    UnbindWatcher();
}

void GachaSoldierCameraView::InitializationComplete()
{
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    CheckActivateCamera(StateMachine().CurrentState().Get());
}

void GachaSoldierCameraView::OnStateChanged(StateController*, StateController& to)
{
    CheckActivateCamera(&to);
}

// Gets the camera ready for the soldier at the front of the list each time the soldier state is
// entered.
void GachaSoldierCameraView::CheckActivateCamera(const StateController* state)
{
    if (!IsSoldierState(state)) {
        uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
        return;
    }
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::GACHA_SOLDIER});
    // Overwrites the last recorded animator state before the new sequence begins. Without it
    // GachaSoldierPreviewView would still read the victory of the soldier before and take this
    // camera for finished.
    cameraModel->RegisterAnimatorEnterState<GachaSoldierCameraView>(AnimatorHelper::CAMERA_NOTHING);
    StartCameraSequence();
}

// Can run twice for one entry: with an empty list it leaves a callback and returns, and
// OnSoldierDataFilled calls it again when the ids are there.
void GachaSoldierCameraView::StartCameraSequence()
{
    const std::vector<uint32_t>& soldierIds = _playerSessionModel->fullSoldierIds;
    if (soldierIds.empty()) {
        // The restore of the purchase fills the list.
        _playerSessionModel->onSoldiersDataFilled = {this, &Self::OnSoldierDataFilled};
        return;
    }
    const Ref<SoldierConfig> soldier = _soldiersModel->GetSoldierConfigById(soldierIds.front());
    if (!soldier) {
        return;
    }
    // The result is not needed: this view just waits, while GachaSoldierPreviewView is the one
    // that requests a missing preview.
    WaitForSoldierPreview(*uiSoldiersModel, soldier->id, {this, &Self::OnSoldierPreviewReady});
}

void GachaSoldierCameraView::OnSoldierDataFilled()
{
    // Cleared before the restart and not after it, because StartCameraSequence sets the slot again
    // if the list is still empty.
    _playerSessionModel->onSoldiersDataFilled = nullptr;
    StartCameraSequence();
}

// Starts the camera's move for this soldier: takes the soldier's own controller, begins in
// CAMERA_STAND, and fires the victory trigger a frame later.
void GachaSoldierCameraView::OnSoldierPreviewReady(UISoldier& soldier)
{
    uiSoldiersModel->onSoldierPreviewReady.UnbindAll(this);
    // The old watcher is let go before the controller is replaced, so that a later entry is not
    // reported through it as well.
    UnbindWatcher();
    if (_animator) {
        _animator->SetController(soldier.cameraOverrideAnimatorController);
        _animator->Play(AnimatorHelper::CAMERA_STAND, 0, 0.0f);
        // Fetched after the new controller is set and bound before the trigger fires, so that the
        // entry into the victory state is not missed.
        _stateMachineWatcher = _animator->GetBehaviour<Quillon::StateMachineWatcher>();
        if (_stateMachineWatcher) {
            _stateMachineWatcher->stateEnter.Bind({this, &Self::OnAnimatorStateEntered});
        }
    }
    StartRoutine(AnimatorExtension::SetTriggerOnNextFrame(_animator, AnimatorHelper::TRIGGER_VICTORY));
}

// Records the entered state in CameraModel under this class's type, the same key under which
// GachaSoldierPreviewView asks for the last state.
void GachaSoldierCameraView::OnAnimatorStateEntered(Animator&, const AnimatorStateInfo& stateInfo)
{
    cameraModel->RegisterAnimatorEnterState<GachaSoldierCameraView>(stateInfo.fullPathHash);
}

// Can be called with no watcher bound, as on destruction before the first preview was ready.
void GachaSoldierCameraView::UnbindWatcher()
{
    if (_stateMachineWatcher) {
        _stateMachineWatcher->stateEnter.UnbindAll(this);
    }
    _stateMachineWatcher = nullptr;
}

} // namespace Halberd
