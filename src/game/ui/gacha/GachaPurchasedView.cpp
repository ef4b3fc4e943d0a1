/*
 * Fills a scrolling row with one tile for each valid reward of the last purchase and reveals them
 * when the state machine enters GachaPurchasedState. CheckViewActivate reacts to the state and
 * calls RefreshRewards, which takes one of two paths by the `skipped` flag: the timed
 * PlayRevealSequence, or SkipRevealSequence, which goes straight to the end. Both paths finish in
 * FinalizeSequence, which gives back scrolling, touches and the buttons. The soldier screen and a
 * tap raise `skipped`; the continue button and a repeat purchase lower it. Routine handles are
 * kept in lists so that a tap can stop a reveal halfway.
 */
#include "game/ui/gacha/GachaPurchasedView.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/SkipMotionButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/meta/gacha/GachaSequenceService.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/gacha/GachaTileWidgets.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr int TILE_MASK = ItemTileStyleEnum::TOKENS | ItemTileStyleEnum::FIND;

constexpr char CANVAS_REVEAL_TIER3[] = "GachaCanvas_Reveal_Tier3";
constexpr char CANVAS_REVEAL_TIER4[] = "GachaCanvas_Reveal_Tier4";
constexpr char CANVAS_SHOW_BUTTONS[] = "GachaCanvas_ShowButtons";
constexpr char EVENT_REVEAL_TIER2[] = "Ev_GachaPostProcess_Reveal_Tier2";
constexpr char EVENT_REVEAL_TIER3[] = "Ev_GachaPostProcess_Reveal_Tier3";
constexpr char EVENT_REVEAL_TIER4[] = "Ev_GachaPostProcess_Reveal_Tier4";
constexpr char EVENT_IDLE[] = "Ev_GachaPostProcess_Idle";
constexpr char TILE_IDLE[] = "Idle";

/// A scroll step lasts about a third of a second.
constexpr float SCROLL_SPEED = 3;

} // namespace

void GachaPurchasedView::Describe(TypeBuilder<GachaPurchasedView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("buttonPanel", &Self::_buttonPanel).Required();
    type.Field("scaledCanvasAnimator", &Self::_scaledCanvasAnimator).Required();
    type.Field("gachaItemTemplate", &Self::_gachaItemTemplate).Required();
    type.Field("gachaItemParent", &Self::_gachaItemParent).Required();
    type.Field("continueButton", &Self::_continueButton).Required();
    type.Field("itemsLayoutGroup", &Self::_itemsLayoutGroup).Required();
    type.Field("scrollRect", &Self::_scrollRect).Required();
    type.Field("skipButton", &Self::_skipButton).Required();
    // The curves, delays and spacing are not required, unlike the scene references: the class
    // gives each of them a default.
    type.Field("cardsAppearCurve", &Self::_cardsAppearCurve);
    type.Field("scrollCurve", &Self::_scrollCurve);
    type.Field("delayUntilScroll", &Self::_delayUntilScroll);
    type.Field("nextRevealDelay", &Self::_nextRevealDelay);
    type.Field("fullScreeenFlash", &Self::_fullScreeenFlash).Required();
    type.Field("scaledCanvas", &Self::_scaledCanvas).Required();
    type.Field("itemsSpacing", &Self::_itemsSpacing);
}

// A null config is accepted and leaves the fields empty, so the caller can pass on the result of a
// failed lookup as it is.
std::string GachaPurchasedView::InvalidItemWarning(const ItemConfig* config)
{
    return fmt::format("[OfferPurchasedView] RefreshRewards: invalid itemConf: [itemConf:{}] [itemConf.id:{}]"
                       "[itemConf.iconPath:{}]",
                       config ? config->TypeName() : "", config ? std::to_string(config->id) : "",
                       config ? config->iconPath : "");
}

// The two blueprint ids are tested before the type, so they keep their rarity whatever type their
// config has. For example, BLUEPRINTS gives 2 even if its type would give 1, a WEAPON gives 3, and
// a type not listed gives 1. The result is never 0, which lets RarityOfTile use 0 for an item
// without a config.
int GachaPurchasedView::GetFakeRarity(ItemType type, uint32_t id)
{
    if (id == ItemIdHelper::BLUEPRINTS_II) {
        return 3;
    }
    if (id == ItemIdHelper::BLUEPRINTS) {
        return 2;
    }
    switch (type) {
    case ItemType::FULL_TOKEN:
    case ItemType::SOLDIER_TOKEN:
        return 4;
    case ItemType::GEAR_PIECE:
    case ItemType::WEAPON:
        return 3;
    case ItemType::TRAINING_MATERIAL:
        return 2;
    default:
        return 1;
    }
}

void GachaPurchasedView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _gachaSequenceService = GetService<GachaSequenceService>();
    _storeModel = GetTesselModel<StoreModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsModel = GetModel<GearsConfigModel>();
    _tutorialModel = GetModel<TutorialModel>();
    _stateProxyService = GetService<ApplicationStateProxyService>();
    // The pool has to exist before InitializationComplete, which hands it the template and may
    // fill it at once.
    tilePool = &Owner().AddComponent<GachaItemTilePoolWidget>();
    InitializationComplete();
}

void GachaPurchasedView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    Global<Screen>().resized.RemoveAll(this);
    // The handle is still empty if the view is destroyed before OnCustomTesselReady has run.
    if (_storeModel) {
        _storeModel->offerPurchased.UnbindAll(this);
    }
}

void GachaPurchasedView::InitializationComplete()
{
    _continueButton->InitButton();
    _continueButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnContinueButtonClicked},
                                                        .title = "CONTINUE"_key.GetReadable(true)});
    _continueButton->ChangeState(ButtonStateEnum::NORMAL);
    // Must come before CheckViewActivate below, which can ask the pool for tiles straight away.
    tilePool->Init(_gachaItemTemplate, &_gachaItemParent->Owner());
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
    Global<Screen>().resized.Add({this, &Self::OnScreenResized});
    // The state may have been entered before this view began to listen, and no change would then
    // be announced for it.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void GachaPurchasedView::OnStateChanged(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

// Handles three cases. The purchased state shows the row and fills it. The soldier state hides the
// row and the background but leaves the root as it is, since the rewards follow the soldiers.
// Another state, or none, hides everything, drops the offer and stops listening for purchases.
void GachaPurchasedView::CheckViewActivate(const StateController* state)
{
    if (state && state->Is<GachaPurchasedState>()) {
        if (!_storeModel->CurrentStoreOffer()) {
            Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::RESTORE_PURCHASED_OFFER_AND_LOOTS));
        }
        // Read again after the dispatch, so that an offer put back by the restore is the one
        // OfferPurchasedHandler compares against.
        currentOffer = _storeModel->CurrentStoreOffer();
        _root->SetActive(true);
        EnableTapToSkip(true);
        _scrollRect->Owner().SetActive(true);
        RefreshRewards();
        _storeModel->offerPurchased.SetBound({this, &Self::OfferPurchasedHandler}, true);
        _background->SetActive(true);
        return;
    }
    if (state && state->Is<GachaSoldierState>()) {
        // After the soldiers' own presentation the rewards are shown already revealed. This also
        // keeps the short pass through the purchased state between two soldiers from starting a
        // reveal.
        skipped = true;
        EnableTapToSkip(false);
        _background->SetActive(false);
        _scrollRect->Owner().SetActive(false);
        return;
    }
    currentOffer = nullptr;
    _scrollRect->Owner().SetActive(false);
    _root->SetActive(false);
    EnableTapToSkip(false);
    _storeModel->offerPurchased.UnbindAll(this);
}

void GachaPurchasedView::EnableTapToSkip(bool enable)
{
    if (enable) {
        _skipButton->EnableSkipMotion({this, &Self::OnSkipButtonClicked}, *_tutorialModel);
    } else {
        _skipButton->DisableSkipMotion();
    }
}

// Gives tiles out by a running index shared by all the loots: with loots of 2 and 3 rewards, tiles
// 0 to 4 are used. A reward without a config or an icon is logged and does not advance the index,
// so it leaves no gap in the row.
void GachaPurchasedView::RefreshRewards()
{
    int count = 0;
    for (const RewardList& loot : _storeModel->lastLootPurchased) {
        for (const auto& [itemId, quantity] : loot.rewards) {
            const Ref<ItemConfig> config = ItemHelper::GetItem(itemId, *_itemsModel, *_gearsModel);
            if (!config || config->iconPath.empty()) {
                LiveLogger::LogWarning(InvalidItemWarning(config.Get()));
                continue;
            }
            const Ref<Sprite> icon = Assets().Load<Sprite>(config->iconPath);
            tilePool->GetTile(count).SetGachaTile(icon, quantity, itemId, GetFakeRarity(config->type, itemId),
                                                  TILE_MASK);
            ++count;
        }
        tilePool->EndOfRefresh(count);
    }
    // Needed besides the call in the loop: with no loot at all the loop body does not run, and the
    // pool must still be told that 0 tiles are in use.
    tilePool->EndOfRefresh(count);

    if (skipped) {
        SetLayoutSpacing(_itemsSpacing);
        _scrollRect->SetHorizontalNormalizedPosition(0);
        _scrollRect->horizontal = false;
        SkipRevealSequence();
    } else {
        // The handle is kept so that OnSkipButtonClicked can stop the reveal.
        coPlayRevealSequence.push_back(StartRoutine(PlayRevealSequence()));
        _buttonPanel->SetActive(false);
        for (Graphic* graphic : _scrollRect->Owner().GetComponentsInChildren<Graphic>()) {
            // Remembers just the graphics that take touches now. FinalizeSequence turns exactly
            // these back on, so a graphic that had its raycasts off from the start keeps them off.
            if (graphic->raycastTarget) {
                graphicRaycasters.emplace_back(graphic);
            }
        }
        EnableGraphicRaycasters(false);
    }
    StartRoutine(InitializeLayout());
}

void GachaPurchasedView::SetLayoutSpacing(float spacing)
{
    _itemsLayoutGroup->SetSpacing(spacing);
}

Task<> GachaPurchasedView::InitializeLayout()
{
    co_await NextFrame();
    CentreTheEndTiles();
    // Rewards shown at once were put on their last tile before their row had its padding, when it had no room to
    // scroll; a row being revealed scrolls from its first.
    if (!_playerSessionModel->isPlayingGachaSequence) {
        _scrollRect->SetHorizontalNormalizedPosition(1);
    }
}

// Pads both ends of the row so that its first and last tiles can stand in the middle of the
// canvas. With a canvas 1000 wide and a tile of 164, the padding is 500 - 82 = 418, which puts the
// first tile's centre at 418 + 82 = 500. A fraction is cut off: a width of 1001 gives 418.5 and so
// 418.
void GachaPurchasedView::CentreTheEndTiles()
{
    const float padding = std::trunc(_scaledCanvas->Size().x * 0.5f - itemWidth * 0.5f);
    Insets insets = _itemsLayoutGroup->Padding();
    insets.left = padding;
    insets.right = padding;
    _itemsLayoutGroup->SetPadding(insets);
}

void GachaPurchasedView::OnScreenResized()
{
    // A window, unlike a phone, changes its shape: the padding follows the canvas's new width. With that padding, how
    // far the row has been scrolled tells which tile stands in the middle at any width, so the row keeps that distance,
    // read now, before the row's room has been clamped to the new width.
    if (_root->IsActiveSelf()) {
        // A hidden view needs no update, because InitializeLayout works out the padding afresh at
        // the next display.
        StartRoutine(FollowScreenShape(_gachaItemParent->AnchoredPosition().x));
    }
}

Task<> GachaPurchasedView::FollowScreenShape(float scrolled)
{
    // The canvas takes the screen's new size by the next frame.
    co_await NextFrame();
    CentreTheEndTiles();
    // Lays the row out with its new padding now, before the position is put back; otherwise the
    // position would be set against the old layout.
    Layout::Flush();
    _gachaItemParent->SetAnchoredPosition({scrolled, _gachaItemParent->AnchoredPosition().y});
}

// Returns 0 when the tile's item has no config, a value that GetFakeRarity does not produce.
int GachaPurchasedView::RarityOfTile(const GachaItemTileWidget& tile) const
{
    const Ref<ItemConfig> config = ItemHelper::GetItem(tile.ItemId(), *_itemsModel, *_gearsModel);
    return config ? GetFakeRarity(config->type, tile.ItemId()) : 0;
}

// Runs in three steps: stacks the tiles, spreads them over about a second, then reveals them one
// after another. Each tile waits for as long as its rarity asks before the row starts to scroll
// on. Handles are tested again inside the loop, since a tile can be gone after a wait.
Task<> GachaPurchasedView::PlayRevealSequence()
{
    // Raised before the first wait: InitializeLayout, started after this routine, reads the flag a
    // frame later and then leaves the row at its first tile.
    _playerSessionModel->isPlayingGachaSequence = true;
    co_await NextFrame();

    // Spacing of minus one tile width cancels the tile's own width, so all tiles lie on the same
    // spot. With the default of 32 the distance from one tile to the next grows from 0 to 164 + 32
    // = 196.
    SetLayoutSpacing(-itemWidth);
    _scrollRect->SetHorizontalNormalizedPosition(0);
    _scrollRect->horizontal = false;
    std::vector<Handle<GachaItemTileWidget>> tiles;
    for (const Handle<GachaItemTileWidget>& tile : tilePool->GetAllTiles()) {
        // Counts just the tiles in use; an inactive pooled tile would make the scroll step below
        // too short.
        if (tile && tile->Owner().IsActiveSelf()) {
            tile->SetAnimationsSpeed(1);
            tiles.push_back(tile);
        }
    }
    // The normalised position runs from 0 to 1 over the gaps between tiles, so 5 tiles give a step
    // of 1 / 4 = 0.25. With one tile there is no gap, and the fixed 1 avoids a division by zero.
    const float step = tiles.size() > 1 ? 1.0f / static_cast<float>(tiles.size() - 1) : 1.0f;

    for (float time = 0; time < 1; time += Time::Delta()) {
        SetLayoutSpacing(Math::Lerp(-itemWidth, _itemsSpacing, _cardsAppearCurve.Evaluate(time)));
        co_await NextFrame();
    }
    // The loop leaves at the first time of 1 or more without evaluating the curve there, so the
    // exact final spacing is set here.
    SetLayoutSpacing(_itemsSpacing);

    for (const Handle<GachaItemTileWidget>& tile : tiles) {
        if (!tile) {
            continue;
        }
        const int rarity = RarityOfTile(*tile);
        if (rarity == 0) {
            LiveLogger::LogWarning(fmt::format("Missing item {}", tile->ItemId()));
            continue;
        }
        // The canvas's reveals bring the flash up; between them it keeps its own, clear alpha.
        _fullScreeenFlash->SetColor(
            CustomColorHelper::GetRarityColor(rarity).WithAlpha(_fullScreeenFlash->GetColor().a));
        // Rarity 1 gets no effect beyond its tile's own motion, 2 adds an event, and 3 and 4 add
        // an event and a canvas animation.
        if (rarity == 2) {
            SendUIEvent(EVENT_REVEAL_TIER2);
        } else if (rarity == 3) {
            _scaledCanvasAnimator->Play(CANVAS_REVEAL_TIER3, 0, 0.0f);
            SendUIEvent(EVENT_REVEAL_TIER3);
        } else if (rarity == 4) {
            _scaledCanvasAnimator->Play(CANVAS_REVEAL_TIER4, 0, 0.0f);
            SendUIEvent(EVENT_REVEAL_TIER4);
        }
        tile->PlayRevealMotion(rarity);
        // The list starts at rarity 1, hence the - 1: rarity 4 reads index 3, by default 1.2
        // seconds.
        co_await WaitSeconds(At(_delayUntilScroll, rarity - 1));

        // The start is read from the row itself, so the step before must have ended. With the
        // default delays at least 0.2 + 0.3 = 0.5 seconds lie between two steps, more than the
        // third of a second that one lasts. Shorter delays would let steps overlap and the row
        // fall behind its tiles. The target is capped at 1, which the last tile would otherwise
        // pass.
        const float position = _scrollRect->HorizontalNormalizedPosition();
        const float target = position + step <= 1 ? position + step : 1.0f;
        coScrollToNextReward.push_back(StartRoutine(ScrollToNextReward(position, target)));
        co_await WaitSeconds(_nextRevealDelay);
    }
    // The last step, still running, ends on the last tile.
    FinalizeSequence();
}

// Runs as its own routine, so the reveal loop can go on to the next tile while the row still
// moves.
Task<> GachaPurchasedView::ScrollToNextReward(float from, float to)
{
    for (float time = 0; time < 1; time += SCROLL_SPEED * Time::Delta()) {
        _scrollRect->SetHorizontalNormalizedPosition(Math::Lerp(from, to, _scrollCurve.Evaluate(time)));
        co_await NextFrame();
    }
    // The last frame's time falls short of the curve's end.
    _scrollRect->SetHorizontalNormalizedPosition(to);
}

// Puts the tiles, the effects and the row in their final form at once. It stops no routine itself:
// a caller with a reveal under way must stop it first, as OnSkipButtonClicked does, or the reveal
// would go on over the result.
void GachaPurchasedView::SkipRevealSequence()
{
    for (const Handle<GachaItemTileWidget>& tile : tilePool->GetAllTiles()) {
        if (tile) {
            tile->PlayAnimatorMotion(TILE_IDLE, 0);
        }
    }
    SendUIEvent(EVENT_IDLE);
    _scrollRect->SetHorizontalNormalizedPosition(1);
    FinalizeSequence();
}

// The common end of a full and a skipped reveal.
void GachaPurchasedView::FinalizeSequence()
{
    _playerSessionModel->isPlayingGachaSequence = false;
    _scrollRect->horizontal = true;
    EnableTapToSkip(false);
    _buttonPanel->SetActive(true);
    _scaledCanvasAnimator->Play(CANVAS_SHOW_BUTTONS, 0, 0.0f);
    // The lists are emptied without stopping anything: PlayRevealSequence calls this from within
    // itself, and its last scroll step still has to reach its end.
    coPlayRevealSequence.clear();
    coScrollToNextReward.clear();
    // Has to run before the list is cleared, or the recorded graphics would stay deaf to touches.
    EnableGraphicRaycasters(true);
    graphicRaycasters.clear();
    _uiModel->screenSequenceEnded.Execute(true);
}

void GachaPurchasedView::EnableGraphicRaycasters(bool enable)
{
    for (const Handle<Graphic>& graphic : graphicRaycasters) {
        if (graphic) {
            graphic->raycastTarget = enable;
        }
    }
}

void GachaPurchasedView::StopRoutines(std::vector<Handle<Routine>>& routines)
{
    for (const Handle<Routine>& routine : routines) {
        StopRoutine(routine);
    }
    routines.clear();
}

void GachaPurchasedView::SendUIEvent(const std::string& name)
{
    Dispatch(SendSingleEventCommand{.eventName = name, .isDelayed = true});
}

// What a tap skips depends on the state: the reveal of the row, the soldier screen, or the crate's
// sequence. `skipped` is raised in each case, so a later RefreshRewards shows the tiles revealed.
void GachaPurchasedView::OnSkipButtonClicked(int)
{
    EnableTapToSkip(false);
    skipped = true;
    const Handle<StateController> state = StateMachine().CurrentState();
    if (!state) {
        return;
    }
    if (state->Is<GachaPurchasedState>()) {
        // A scroll step left running would pull the row away from the end position that
        // SkipRevealSequence sets.
        StopRoutines(coScrollToNextReward);
        StopRoutines(coPlayRevealSequence);
        SkipRevealSequence();
    } else if (state->Is<GachaSoldierState>()) {
        StateMachine().SetState<GachaPurchasedState>();
    } else if (state->Is<GachaSequenceState>()) {
        _gachaSequenceService->SkipSequence();
    }
}

void GachaPurchasedView::OnContinueButtonClicked(int)
{
    StopRoutines(coScrollToNextReward);
    // The next gacha gets its full reveal again, even if this one was skipped or came by way of
    // the soldier screen.
    skipped = false;
    _stateProxyService->RestoreState();
}

// Each purchase announced here has its count saved, but just a repeat of the offer on show,
// compared by identity, saves its loot and starts a new opening.
void GachaPurchasedView::OfferPurchasedHandler(StoreOffer& offer, const std::vector<RewardList>&)
{
    Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_PURCHASED_OFFER_COUNT));
    if (&offer != currentOffer.Get()) {
        return;
    }
    StopRoutines(coScrollToNextReward);
    skipped = false;
    Dispatch(New<ModelPersistenceEvent>(ModelPersistenceEvent::SAVE_PURCHASED_LOOT));
    // Comes last because leaving the purchased state makes CheckViewActivate drop currentOffer and
    // unbind this handler.
    StateMachine().SetState<GachaSequenceState>();
}

} // namespace Halberd
