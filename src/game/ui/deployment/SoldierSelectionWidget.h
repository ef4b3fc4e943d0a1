#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Halberd {

class ClickablePortraitWidget;
class GatingTypeWidget;
class InfiniteScrollBehaviour;
class TeamDeploymentStateContext;
struct GatingData;
struct SoldierSelectionData;

/// The grid of soldiers from which the pick-team screen fills the team. It keeps its scroll position in the state's
/// context, so that a visit to a soldier's sheet comes back to the same row.
class SoldierSelectionWidget final : public Component
{
    DECLARE_TYPE(SoldierSelectionWidget, Component);

public:
    static void Describe(TypeBuilder<SoldierSelectionWidget>& type);

    /// Runs over the next frames, and one more on the screen's start, before it puts the list back where it was.
    Task<> Refresh(Ref<TeamDeploymentStateContext> context, bool onStart);

    void SaveScrollPositionToContext();

    /// With whether the tile is pressed, the soldier and where the hold ring goes.
    Signal<bool, uint32_t, Vector3> handleSoldierHoldInput;
    Signal<uint32_t> pickableSoldierTileClicked;
    /// A soldier who meets the hard gating only after an upgrade or an unlock.
    Signal<uint32_t> couldFitSoldierTileClicked;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void BuildList();
    /// At the next frame; the panel may be gone by then.
    Task<> RefreshGatings(std::optional<std::vector<GatingData>> gatingData);
    void RefreshTile(ClickablePortraitWidget& tile, int index);
    int PortraitCount() const;

    void OnPickableTileClicked(uint32_t soldierId);
    void OnCouldFitTileClicked(uint32_t soldierId);
    void OnTilePressed(bool pressed, uint32_t soldierId, ClickablePortraitWidget& tile);

    Handle<Text> _noResultsText;
    Handle<InfiniteScrollBehaviour> _soldierPortraitsScrollView;
    Handle<GatingTypeWidget> _soldierGridGatingWidget;

    Ref<VerticalInfiniteGridScrollView<ClickablePortraitWidget>> _infiniteScrollView;
    Ref<TeamDeploymentStateContext> _context;
};

} // namespace Halberd
