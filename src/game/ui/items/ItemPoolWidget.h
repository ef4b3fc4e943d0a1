#pragma once

#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"

namespace Engine {
class LayoutGroup;
class ScrollView;
} // namespace Engine

namespace Halberd {

class MotionSequence;
class PointTileWidget;

/// The plain pool of item tiles.
class BasicItemPoolWidget : public TilePoolWidget<ItemTileWidget>
{
    DECLARE_TYPE(BasicItemPoolWidget, TilePoolWidget);
};

/// Lays item tiles into a scroll view, as a row or a grid, optionally after a tile of points, and reveals them one
/// after another. A refresh fills tiles 0 to n-1 and ends with `EndOfRefresh(n)`, plus one when the points tile shows.
class ItemPoolWidget final : public BasicItemPoolWidget
{
    DECLARE_TYPE(ItemPoolWidget, BasicItemPoolWidget);

public:
    static void Describe(TypeBuilder<ItemPoolWidget>& type);

    /// Each tile's scale tween starts this many seconds before the previous tile's ends.
    static constexpr float APPEARANCE_OVERLAP = 0.9f;

    using BasicItemPoolWidget::Init;

    /// `containSearchedItem` changes nothing.
    void Init(bool isDynamicallyAlign, bool containSearchedItem, bool containPointTile);
    void SetIsAlignmentDynamic(bool isDynamicallyAligned) { _isDynamicallyAlign = isDynamicallyAligned; }
    void ResetContentPosition();
    void SetPointTile(const std::string& minAmount, const std::string& maxAmount);
    void HidePointTile();

    void AddTile(int index, const std::monostate& args) override;
    void EndOfRefresh(int nbUsedTiles) override;

    /// Scrolls from the left when the tiles overflow the viewport, and stands centred when they fit.
    void ReAlignScrollRect(int nbUsedTiles);
    /// How wide so many tiles lie in a row, with the row's spacing and padding; 0 for none or a grid.
    float RowWidth(int nbUsedTiles) const;

    MotionSequence* motionSequence() const;
    void SetMotionSequence(Handle<MotionSequence> sequence);
    bool IsPointTileDisplayed() const { return _pointTileDisplayed; }

private:
    void OnEnable() override;
    void OnDisable() override;

    SceneObject& Content() const;
    Vector2 TileTemplateSize() const;
    void RebuildAppearance();

    Ref<Template> _pointTileTemplate;
    Handle<MotionSequence> _motionSequence;
    bool _isDynamicallyAlign = false;
    bool _displayPointTile = false;
    bool _pointTileDisplayed = false;
    Handle<PointTileWidget> _pointTile;
    Handle<ScrollView> _scrollRect;
    Handle<LayoutGroup> _contentLayout;
};

} // namespace Halberd
