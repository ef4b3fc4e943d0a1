/*
 * Builds a pool of item tiles inside a scroll view and finishes each refresh by aligning the row
 * and preparing the reveal. Init comes first: it finds the layout, sizes it from the tile template
 * and creates the points tile if asked. AddTile then makes the item tiles, and EndOfRefresh closes
 * the refresh with the number in use. The points tile must be set or hidden before that last call,
 * because its flag decides how the number is read.
 */
#include "game/ui/items/ItemPoolWidget.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/TextFitGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/TileDecorationWidgets.h"

namespace Halberd {

void ItemPoolWidget::Describe(TypeBuilder<ItemPoolWidget>& type)
{
    type.Field("pointTileTemplate", &Self::_pointTileTemplate);
    type.Field("motionSequence", &Self::_motionSequence);
    type.Field("isDynamicallyAlign", &Self::_isDynamicallyAlign);
}

void ItemPoolWidget::Init(bool isDynamicallyAlign, bool /*containSearchedItem*/, bool containPointTile)
{
    BasicItemPoolWidget::Init();
    // Inactive children are included, so a scroll view that is switched off is found as well.
    _scrollRect = Owner().GetComponentInChildren<ScrollView>(Inactive::INCLUDE);
    if (_scrollRect && _scrollRect->content) {
        _contentLayout = _scrollRect->content->Owner().GetComponent<LayoutGroup>();
    }
    _isDynamicallyAlign = isDynamicallyAlign;

    // The template decides the size. A tile of 120 by 150 gives a row a height delta of 150, and a
    // grid cells of 120 by 150.
    const Vector2 tileSize = TileTemplateSize();
    if (Cast<HorizontalLayoutGroup>(_contentLayout.Get())) {
        RectTransform::Of(Owner()).SetSizeDelta({0, tileSize.y});
    } else if (auto* grid = Cast<GridLayoutGroup>(_contentLayout.Get())) {
        grid->SetCellSize(tileSize);
    }

    _displayPointTile = containPointTile;
    // A second Init reuses the points tile made by the first.
    if (_displayPointTile && !_pointTile) {
        SceneObject& pointTile = Instantiate(*_pointTileTemplate, &Content());
        // Sibling 0 keeps the points tile ahead of the item tiles, which are instantiated after
        // it.
        pointTile.SetSiblingIndex(0);
        pointTile.transform.SetLocalScale(Math::ONE);
        _pointTile = &pointTile.RequireComponent<PointTileWidget>();
    }
    if (_motionSequence) {
        _motionSequence->InitClipCollection();
    }
}

void ItemPoolWidget::ResetContentPosition()
{
    Content().transform.SetLocalPosition(Math::ZERO);
}

// Needs an earlier Init with containPointTile, which creates the tile used here. HidePointTile
// also works without one.
void ItemPoolWidget::SetPointTile(const std::string& minAmount, const std::string& maxAmount)
{
    _pointTile->Owner().SetActive(true);
    _pointTile->SetItemTile(minAmount, maxAmount);
    _pointTileDisplayed = true;
}

void ItemPoolWidget::HidePointTile()
{
    if (_pointTile) {
        _pointTile->Owner().SetActive(false);
    }
    _pointTileDisplayed = false;
}

void ItemPoolWidget::AddTile(int index, const std::monostate& /*args*/)
{
    SceneObject& tile = Instantiate(*_tileTemplate, &Content());
    // The pool's instance id and the index tell tiles apart by name: tile 3 of pool 42 gets "42_3"
    // added to the template's name.
    tile.SetName(tile.Name() + fmt::format("{}_{}", Owner().InstanceId(), index));
    tile.transform.SetLocalScale(Math::ONE);
    tile.transform.SetLocalPosition(Math::ZERO);
    tile.transform.SetLocalRotation(Quaternion{});
    ItemTileWidget& tileWidget = tile.RequireComponent<ItemTileWidget>();
    _tiles.push_back(&tileWidget);
    // A pool whose names read at one size says so with a group of its own.
    TextFitGroup* names = Owner().GetComponent<TextFitGroup>();
    if (names && tileWidget.ItemNameText()) {
        names->Add(*tileWidget.ItemNameText());
    }
}

void ItemPoolWidget::EndOfRefresh(int nbUsedTiles)
{
    // The base pool counts item tiles only, so a displayed points tile is taken off: 6 becomes 5.
    // The row's width below still uses 6, as the points tile takes up room too.
    const int used = _pointTileDisplayed ? nbUsedTiles - 1 : nbUsedTiles;
    BasicItemPoolWidget::EndOfRefresh(used);
    if (used <= 0) {
        return;
    }
    if (_isDynamicallyAlign && Cast<HorizontalLayoutGroup>(_contentLayout.Get())) {
        ReAlignScrollRect(nbUsedTiles);
    }
    if (_motionSequence) {
        RebuildAppearance();
    }
}

void ItemPoolWidget::ReAlignScrollRect(int nbUsedTiles)
{
    if (!Cast<LinearLayoutGroup>(_contentLayout.Get()) || !_scrollRect) {
        return;
    }
    RectTransform& content = *_scrollRect->content;
    // Anchor and pivot share the same x, which fixes the point the row grows from: the left edge
    // at 0, the middle at 0.5.
    if (_scrollRect->Viewport().Size().x < RowWidth(nbUsedTiles)) {
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0});
    } else {
        content.SetAnchors({0.5f, 0}, {0.5f, 1});
        content.SetPivot({0.5f, 0});
    }
    // Puts the pivot back on the new anchor; an offset left from scrolling or from the other
    // alignment would shift the row.
    content.SetAnchoredPosition({0, 0});
}

float ItemPoolWidget::RowWidth(int nbUsedTiles) const
{
    const auto* layout = Cast<LinearLayoutGroup>(_contentLayout.Get());
    if (!layout || nbUsedTiles <= 0) {
        return 0;
    }
    const float count = static_cast<float>(nbUsedTiles);
    const Insets padding = layout->Padding();
    // There is one gap fewer than tiles. Five tiles of 100 with a spacing of 10 and a padding of
    // 20 on both sides take 500 + 40 + 40 = 580, which fits a viewport of 600 but overflows one of
    // 500.
    return TileTemplateSize().x * count + layout->Spacing() * (count - 1) + padding.left + padding.right;
}

MotionSequence* ItemPoolWidget::motionSequence() const
{
    return _motionSequence.Get();
}

void ItemPoolWidget::SetMotionSequence(Handle<MotionSequence> sequence)
{
    _motionSequence = sequence;
}

void ItemPoolWidget::OnEnable()
{
    if (_motionSequence) {
        _motionSequence->PlayForward();
    }
}

void ItemPoolWidget::OnDisable()
{
    if (_motionSequence) {
        _motionSequence->Skip();
    }
}

// Without a scroll view's content, tiles go under _parent, and without that under the pool itself.
SceneObject& ItemPoolWidget::Content() const
{
    if (_scrollRect && _scrollRect->content) {
        return _scrollRect->content->Owner();
    }
    return _parent ? *_parent : Owner();
}

Vector2 ItemPoolWidget::TileTemplateSize() const
{
    return RectTransform::Of(_tileTemplate->Root()).Size();
}

/// Tiles that have both tweens are hidden until their turn, each overlapping the one before.
void ItemPoolWidget::RebuildAppearance()
{
    std::vector<MotionSequence::SequenceElt> steps;
    int position = 0;
    // Walks a copy of the children, so that whatever SetActive sets off cannot disturb the loop.
    for (const Ref<SceneObject>& child : std::vector(Content().Children())) {
        auto* tile = child->GetComponent<ItemTileWidget>();
        if (!tile || !child->IsActiveSelf()) {
            continue;
        }
        // Children without an ItemTileWidget and inactive ones use up no position; the check below
        // keeps the index within _tiles.
        const int index = position++;
        if (index >= std::ssize(_tiles)) {
            break;
        }
        const ItemTileWidget& entry = *_tiles[index];
        if (!entry.scaleMotionTween || !entry.canvasGroupMotionTween) {
            continue;
        }
        const float delay = steps.empty() ? 0 : -APPEARANCE_OVERLAP;
        steps.push_back({.clip = entry.scaleMotionTween, .delay = delay});
        // The negative delay takes back the whole scale tween, so both tweens of a tile start
        // together. If both last 1 second, the tiles start at 0, 0.1 and 0.2 seconds.
        steps.push_back({.clip = entry.canvasGroupMotionTween, .delay = -entry.scaleMotionTween->duration});
        child->SetActive(false);
    }
    _motionSequence->RebuildSequence(std::move(steps));
}

} // namespace Halberd
