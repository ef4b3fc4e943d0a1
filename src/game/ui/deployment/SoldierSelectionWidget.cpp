/*
 * Fills a recycled grid of portraits from the context's selection data and reports clicks and
 * presses by soldier id. Refresh builds the grid on first use, sizes it, redraws the tiles in view
 * and then restores the scroll position; tiles that scroll in later come through the grid's
 * reindexed signal to the same RefreshTile. The context is shared with the pick-team screen:
 * clicks save the scroll position there before they are signalled, and the next Refresh reads it
 * back.
 */
#include "game/ui/deployment/SoldierSelectionWidget.h"

#include "base/tasks/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/ui/deployment/ClickablePortraitWidget.h"
#include "game/ui/deployment/GatingTypeWidget.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

void SoldierSelectionWidget::Describe(TypeBuilder<SoldierSelectionWidget>& type)
{
    type.Field("noResultsText", &Self::_noResultsText).Required();
    type.Field("soldierPortraitsScrollView", &Self::_soldierPortraitsScrollView).Required();
    type.Field("soldierGridGatingWidget", &Self::_soldierGridGatingWidget).Required();
}

void SoldierSelectionWidget::OnCreate()
{
    Super::OnCreate();
    _noResultsText->SetColor(CustomColorHelper::CLEAR_BLUE);
    _soldierGridGatingWidget->Init("GATING_REQUIRED_SOLDIERS"_key.ToUpper(), nullptr);
}

void SoldierSelectionWidget::OnDestroy()
{
    // The grid exists only after a first Refresh, so a widget destroyed before that has nothing to
    // unbind.
    if (_infiniteScrollView) {
        _infiniteScrollView->reindexed.UnbindAll(this);
    }
    Super::OnDestroy();
}

// Takes its own reference to the context because the coroutine goes on after the caller's
// statement has ended.
Task<> SoldierSelectionWidget::Refresh(Ref<TeamDeploymentStateContext> context, bool onStart)
{
    co_await NextFrame();
    _context = std::move(context);
    if (!_infiniteScrollView) {
        BuildList();
    }
    // The capacity comes before the tiles and the index, so both work with the current number of
    // portraits.
    _infiniteScrollView->SetCapacity(PortraitCount());
    StartRoutine(
        RefreshGatings(_context->soldierSelectionData ? _context->soldierSelectionData->gatingData : std::nullopt));
    // These tiles may keep their index while the data behind it has changed, so they are redrawn
    // directly. A negative index stands for no portrait and is skipped.
    for (const auto& [index, tile] : _infiniteScrollView->GetActiveArea()) {
        if (index >= 0) {
            RefreshTile(*tile, index);
        }
    }
    if (onStart) {
        co_await NextFrame();
    }
    _infiniteScrollView->SetIndex(_context->soldierSelectionIndex, _context->soldierSelectionPosition);
    _noResultsText->Owner().SetActive(PortraitCount() == 0);
}

void SoldierSelectionWidget::BuildList()
{
    // A layout that isn't a grid counts as a single column.
    const auto* grid = dynamic_cast<const GridLayoutGroup*>(_soldierPortraitsScrollView->layoutGroup.Get());
    const int gridWidth = grid ? grid->ConstraintCount() : 1;
    _infiniteScrollView =
        New<VerticalInfiniteGridScrollView<ClickablePortraitWidget>>(_soldierPortraitsScrollView, gridWidth);
    _infiniteScrollView->reindexed.Bind({this, &Self::RefreshTile});
}

// Receives the gatings by value, since it resumes a frame later, when the context may already hold
// other data.
Task<> SoldierSelectionWidget::RefreshGatings(std::optional<std::vector<GatingData>> gatingData)
{
    co_await NextFrame();
    if (!_soldierGridGatingWidget) {
        co_return;
    }
    GatingTypeWidget& panel = *_soldierGridGatingWidget;
    panel.ClearGatings();
    // Missing and empty lists both hide the panel, and the entries of the last refresh are cleared
    // in either case.
    panel.Owner().SetActive(gatingData && !gatingData->empty());
    if (!gatingData) {
        co_return;
    }
    for (const GatingData& gating : *gatingData) {
        panel.AddGating(gating.paramTypeName, gating.paramName, gating.paramIcon, gating.type == GatingType::HARD,
                        gating.gatingBonus);
    }
}

int SoldierSelectionWidget::PortraitCount() const
{
    // Reads as zero before the first Refresh and when the context has no selection data, which
    // lets the callers skip their own null tests.
    if (!_context || !_context->soldierSelectionData) {
        return 0;
    }
    return Count(_context->soldierSelectionData->portraitData);
}

void SoldierSelectionWidget::RefreshTile(ClickablePortraitWidget& tile, int index)
{
    // With 10 portraits, indices 0 to 9 are drawn and index 10 gives an empty tile. This test also
    // guards the access to the context below.
    if (index < 0 || index >= PortraitCount()) {
        tile.SetEmpty();
        return;
    }
    const PortraitData& portrait = _context->soldierSelectionData->portraitData[index];
    // An all-zero colour leaves the buff icon its own.
    tile.SetPickSoldierTile(portrait, Color());
    if (portrait.couldFitHardGating) {
        tile.SetCouldFit(portrait.couldFit);
    }
    if (auto* tutorialElement = tile.Owner().GetComponent<TutorialElementView>()) {
        tutorialElement->SetRef(tile.SoldierId());
    }
    // Tiles are reused for other soldiers, so the click handler is chosen anew on each redraw: a
    // soldier who could fit goes to the upgrade signal, the others to the pick signal.
    const ClickablePortraitWidget::ClickHandler click =
        portrait.couldFitHardGating ? ClickablePortraitWidget::ClickHandler{this, &Self::OnCouldFitTileClicked}
                                    : ClickablePortraitWidget::ClickHandler{this, &Self::OnPickableTileClicked};
    tile.Init(click, {this, &Self::OnTilePressed});
}

void SoldierSelectionWidget::SaveScrollPositionToContext()
{
    if (!_context || !_infiniteScrollView) {
        return;
    }
    // Scrolling stops first, so the index and the position describe the same resting place.
    _infiniteScrollView->StopScrolling();
    _context->soldierSelectionIndex = _infiniteScrollView->Index();
    // Stored as the complement of the scroll's own value: 0.75 is saved as 0.25.
    _context->soldierSelectionPosition = 1 - _soldierPortraitsScrollView->scroll->VerticalNormalizedPosition();
}

void SoldierSelectionWidget::OnPickableTileClicked(uint32_t soldierId)
{
    // Saved before the signal, because its handler may change the context or leave the screen.
    SaveScrollPositionToContext();
    pickableSoldierTileClicked.Execute(soldierId);
}

void SoldierSelectionWidget::OnCouldFitTileClicked(uint32_t soldierId)
{
    SaveScrollPositionToContext();
    couldFitSoldierTileClicked.Execute(soldierId);
}

void SoldierSelectionWidget::OnTilePressed(bool pressed, uint32_t soldierId, ClickablePortraitWidget& tile)
{
    handleSoldierHoldInput.Execute(pressed, soldierId, tile.HoldFeedbackAnchor()->transform.Position());
}

} // namespace Halberd
