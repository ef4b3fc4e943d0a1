#pragma once

#include "base/math/Vector.h"
#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class HorizontalLayoutGroup;
class ScrollView;
} // namespace Engine

namespace Halberd {

class AbstractDetailedMissionTileWidget;
class AbstractMissionTileWidget;

/// A row of mission tiles in a horizontal scroll view. Tapping an unlocked tile opens the detailed tile in its place,
/// and closing it brings the tile back; at most one tile is open. The scene wires it: no screen drives it.
class MissionCarrouselWidget final : public Component
{
    DECLARE_TYPE(MissionCarrouselWidget, Component);

public:
    static void Describe(TypeBuilder<MissionCarrouselWidget>& type);

    /// Made from the template when the row is not yet that long.
    AbstractMissionTileWidget& GetMissionTile(int index);
    /// Hides the tiles from `count` on.
    void HideUnusedTile(int count);

    void OpenDetailedTile(int tileIndex);
    void CloseDetailedTile(int ignored);
    bool IsDetailedTileOpen() const { return _currentMissionTileIndex != NO_TILE; }

    /// Lets the first or the last tile, once open, stand at the edge of the row.
    void SetViewportWidth();
    /// Scrolls the row to the tile `tileIndexToFocusOn`, open or not.
    void ResetCarrouselContent(bool detailedTileIsOpen, int tileIndexToFocusOn);

    AbstractDetailedMissionTileWidget& detailedMissionTile() const { return *_detailedMissionTile; }
    int currentMissionIndex() const { return _currentMissionTileIndex; }

    /// With the tile's index: an unlocked tile was opened, a locked one tapped.
    Signal<int> onTileClicked;
    Signal<int> onLockedTileClicked;

    static constexpr int NO_TILE = -1;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<AbstractMissionTileWidget> _missionTileTemplate;
    Handle<AbstractDetailedMissionTileWidget> _detailedMissionTile;
    Handle<ScrollView> _carrouselScroll;
    std::vector<Handle<AbstractMissionTileWidget>> _missionTiles;
    Handle<HorizontalLayoutGroup> _carrouselHorizontalLayout;
    int _currentMissionTileIndex = NO_TILE;
    /// Half of the root canvas's width, in canvas units, as its scaler lays it out.
    float _canvasWidth = 0;
    /// Half of a tile's width, and of the detailed tile's.
    float _viewportOffetNormal = 0;
    float _viewportOffetDetailed = 0;
    /// The viewport's lower-left and upper-right offsets.
    Vector2 _offsetLeft;
    Vector2 _offsetRight;
    Vector3 _contentNewPosition;
};

} // namespace Halberd
