/*
 * Runs a horizontal row of mission tiles in which one tile at a time can be replaced by a larger,
 * detailed one. Tiles are made on demand from a template and reused: surplus ones are hidden, not
 * destroyed. A tile's click arrives with its index at OpenDetailedTile, which hides that tile,
 * puts the detailed one in its place, scrolls to it and tells the listeners. The index of the open
 * tile is the shared state that the viewport's width, closing and IsDetailedTileOpen depend on, so
 * it is updated before they are consulted.
 */
#include "game/ui/campaigns/MissionCarrouselWidget.h"

#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/ui/campaigns/CarrouselDetailedTiles.h"
#include "game/ui/campaigns/CarrouselMissionTiles.h"

namespace Halberd {

void MissionCarrouselWidget::Describe(TypeBuilder<MissionCarrouselWidget>& type)
{
    type.Field("missionTileTemplate", &Self::_missionTileTemplate).Required();
    type.Field("detailedMissionTile", &Self::_detailedMissionTile).Required();
    type.Field("carrouselScroll", &Self::_carrouselScroll).Required();
}

void MissionCarrouselWidget::OnCreate()
{
    _carrouselHorizontalLayout = &_carrouselScroll->content->Owner().RequireComponent<HorizontalLayoutGroup>();

    // A canvas that keeps its height is as wide as the screen's shape makes it.
    Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas) {
        throw InvalidOperationError("A mission carousel stands on a canvas");
    }
    const CanvasScaler& scaler = canvas->Root().Owner().RequireComponent<CanvasScaler>();
    const Screen& screen = Global<Screen>();
    // When the scaler takes height into account, the width follows from the reference height and
    // the screen's shape: a reference height of 1000 on a 2400 by 1200 screen gives 1000 * 2400 /
    // 1200 = 2000, of which half is kept. The lower bound of 1 avoids a division by zero.
    const float width = scaler.matchWidthOrHeight != 0
                            ? scaler.referenceResolution.y * static_cast<float>(screen.Width()) /
                                  static_cast<float>(std::max(screen.Height(), 1))
                            : scaler.referenceResolution.x;
    _canvasWidth = width / 2;
    _viewportOffetNormal = RectTransform::Of(_missionTileTemplate->Owner()).Size().x / 2;
    _viewportOffetDetailed = RectTransform::Of(_detailedMissionTile->Owner()).Size().x / 2;
    _detailedMissionTile->CloseButton().onClick.Add({this, &Self::CloseDetailedTile});
    SetViewportWidth();
}

void MissionCarrouselWidget::OnDestroy()
{
    // The handles are tested because tiles, and the detailed tile below, may already be gone when
    // the carousel is destroyed.
    for (const Handle<AbstractMissionTileWidget>& tile : _missionTiles) {
        if (tile) {
            tile->onTileClicked.UnbindAll(this);
        }
    }
    if (_detailedMissionTile) {
        _detailedMissionTile->CloseButton().onClick.RemoveAll(this);
    }
}

AbstractMissionTileWidget& MissionCarrouselWidget::GetMissionTile(int index)
{
    // Fills the row up to the index asked for: with two tiles present, asking for index 4 makes
    // tiles 2, 3 and 4. The index must not be negative, since the loop would then make nothing and
    // the access below would fall outside the list.
    while (std::ssize(_missionTiles) <= index) {
        auto& tile = Instantiate(*_missionTileTemplate, &_carrouselScroll->content->Owner());
        tile.Owner().transform.SetLocalScale({1, 1, 1});
        // Made from a hidden prototype, it shows so that it is whole before it is set up.
        tile.Owner().SetActive(true);
        tile.onTileClicked.Bind({this, &Self::OpenDetailedTile});
        tile.InitMissionTile();
        _missionTiles.push_back(&tile);
    }
    return *_missionTiles[index];
}

void MissionCarrouselWidget::HideUnusedTile(int count)
{
    // A negative count is treated as 0 and hides the whole row.
    for (int index = std::max(count, 0); index < std::ssize(_missionTiles); ++index) {
        _missionTiles[index]->Owner().SetActive(false);
    }
}

void MissionCarrouselWidget::OpenDetailedTile(int tileIndex)
{
    // An index outside the row throws here, before any state has changed.
    AbstractMissionTileWidget& tile = *_missionTiles.at(tileIndex);
    // A tap on a locked tile is only reported; a detailed tile that is already open stays as it
    // is.
    if (!tile.isUnlocked()) {
        onLockedTileClicked.Execute(tileIndex);
        return;
    }
    // Brings back the row tile of the mission opened before, while the old index is still known.
    if (IsDetailedTileOpen()) {
        _detailedMissionTile->Owner().SetActive(false);
        _missionTiles[_currentMissionTileIndex]->Owner().SetActive(true);
    }
    _currentMissionTileIndex = tileIndex;
    tile.Owner().SetActive(false);
    // Taking over the sibling index puts the detailed tile where the clicked one stands among the
    // content's children.
    _detailedMissionTile->Owner().SetSiblingIndex(tile.Owner().SiblingIndex());
    ResetCarrouselContent(true, tileIndex);
    SetViewportWidth();
    // Listeners are told while the detailed tile is still hidden, so they can fill it before it
    // appears.
    onTileClicked.Execute(tileIndex);
    _detailedMissionTile->Owner().SetActive(true);
    // The title animation belongs to the PVE kind of detailed tile, and even there it may be
    // absent.
    if (const auto* detailed = dynamic_cast<DetailedPVEMissionTileWidget*>(_detailedMissionTile.Get())) {
        if (ScaleMotionTween* title = detailed->titletweenScale()) {
            title->PlayForward();
        }
    }
}

void MissionCarrouselWidget::CloseDetailedTile(int)
{
    if (IsDetailedTileOpen()) {
        _detailedMissionTile->Owner().SetActive(false);
        _missionTiles[_currentMissionTileIndex]->Owner().SetActive(true);
        // Cleared before the viewport is set below, which would otherwise still treat the tile as
        // open.
        _currentMissionTileIndex = NO_TILE;
    }
    SetViewportWidth();
}

void MissionCarrouselWidget::SetViewportWidth()
{
    const int last = static_cast<int>(_missionTiles.size()) - 1;
    // An open end tile changes the offset on its own side and leaves the other as it was. In a row
    // of one tile, index 0 is also the last, and the left side wins. With no tile open the index
    // is -1, so the last branch resets both sides.
    if (_currentMissionTileIndex == 0) {
        _offsetLeft.x = -_viewportOffetDetailed;
    } else if (IsDetailedTileOpen() && _currentMissionTileIndex == last) {
        _offsetRight.x = _viewportOffetDetailed;
    } else {
        _offsetLeft.x = -_viewportOffetNormal;
        _offsetRight.x = _viewportOffetNormal;
    }
    _carrouselScroll->Viewport().SetOffsets(_offsetLeft, _offsetRight);
}

void MissionCarrouselWidget::ResetCarrouselContent(bool detailedTileIsOpen, int tileIndexToFocusOn)
{
    // Stops the scroll view's own motion, which could otherwise carry the content on from the
    // position set below.
    _carrouselScroll->StopMovement();
    const float spacing = _carrouselHorizontalLayout->Spacing();
    const auto focus = static_cast<float>(tileIndexToFocusOn);
    float x = 0;
    if (detailedTileIsOpen) {
        // Brings the centre of the open tile to the middle of the canvas. With half widths of 100
        // and 300, spacing 20, half canvas 500 and index 2, the two tiles before it take 440, its
        // centre lies at 740, and x is -240.
        x = -(2 * focus * _viewportOffetNormal + spacing * focus + _viewportOffetDetailed - _canvasWidth);
    } else {
        const float halfView = _carrouselScroll->GetRectTransform().Size().x / 2;
        // The same for a normal tile, measured against the scroll view's half width instead of the
        // canvas's. With half a tile 100, spacing 20, half the view 500 and index 2, the centre
        // lies at 540 and x is -40.
        x = -(2 * focus + 1) * _viewportOffetNormal - spacing * focus + halfView;
    }
    _contentNewPosition = {x, 0, 0};
    _carrouselScroll->content->SetAnchoredPosition3D(_contentNewPosition);
}

} // namespace Halberd
