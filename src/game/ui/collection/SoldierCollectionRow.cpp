/*
 * Builds a row of tiles from the viewport's width and spreads a list's items over such rows.
 * InitRow comes first, since it makes the tiles and keeps their arguments for FitTilesToWidth.
 * FillInOrder then hands one running item index from row to row, so each starts where the one
 * before stopped.
 */
#include "game/ui/collection/SoldierCollectionRow.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Halberd {

void SoldierCollectionRow::Describe(TypeBuilder<SoldierCollectionRow>& type)
{
    type.Field("canvas", &Self::_canvas);
    type.Field("parentLayoutGroup", &Self::_parentLayoutGroup).Required();
    type.Field("viewPortRectTransform", &Self::_viewPortRectTransform).Required();
    type.Field("gridLayoutGroup", &Self::_gridLayoutGroup).Required();
    type.Field("tileTemplate", &Self::_tileTemplate).Required();
}

void SoldierCollectionRow::InitRow(TileHandler onSoldierTileClicked, TileHandler onSoldierTileActivated,
                                   PressHandler onSoldierTilePressed, int gearSlotCount,
                                   const std::string& activateKeyword)
{
    const CollectionTileArgs args{
        .onSoldierTileClicked = std::move(onSoldierTileClicked),
        .onSoldierTileActivated = std::move(onSoldierTileActivated),
        .onSoldierTilePressed = std::move(onSoldierTilePressed),
        .gearSlotCount = gearSlotCount,
        .activateKeyword = activateKeyword,
    };
    _elementCount = CalculateElementCount();
    for (int index = 0; index < _elementCount; ++index) {
        AddTile(args);
    }
    // Storing the arguments also marks the row as set up: until then FitTilesToWidth returns
    // false.
    _tileArgs = args;
}

bool SoldierCollectionRow::FitTilesToWidth()
{
    // The raw count can be negative in a very narrow viewport, which means no tiles here.
    const int count = std::max(CalculateElementCount(), 0);
    if (!_tileArgs || count == std::ssize(_tiles)) {
        return false;
    }
    while (std::ssize(_tiles) < count) {
        AddTile(*_tileArgs);
    }
    while (std::ssize(_tiles) > count) {
        if (_tiles.back()) {
            _tiles.back()->Owner().Destroy();
        }
        _tiles.pop_back();
    }
    _elementCount = count;
    return true;
}

void SoldierCollectionRow::AddTile(const CollectionTileArgs& args)
{
    SceneObject& object = Instantiate(*_tileTemplate, &Owner());
    auto& tile = object.RequireComponent<SoldierCollectionTileWidget>();
    object.transform.SetLocalScale(_helperVector);
    auto& rect = RectTransform::Of(object);
    rect.SetAnchoredPosition3D({rect.AnchoredPosition().x, rect.AnchoredPosition().y, 0});
    args.Apply(tile);
    // A new tile stays hidden until ReloadRow has an item for it.
    object.SetActive(false);
    _tiles.emplace_back(&tile);
}

void SoldierCollectionRow::FillTiles(int count, int& dataIndex, TileFiller fill)
{
    // With 10 items, dataIndex at 8 and 4 tiles, 2 tiles are shown and dataIndex ends at 10. The
    // next row then gets 0 and hides all its tiles.
    const int shown = std::clamp(count - dataIndex, 0, static_cast<int>(std::ssize(_tiles)));
    ReloadRow(shown);
    for (int tile = 0; tile < shown; ++tile) {
        fill(*_tiles[tile], dataIndex);
        ++dataIndex;
    }
}

void SoldierCollectionRow::FillInOrder(const Rows& rows, int count, TileFiller fill)
{
    int dataIndex = 0;
    std::vector<Handle<SoldierCollectionRow>> before;
    for (const auto& [index, row] : rows) {
        if (index < 0) {
            before.push_back(row);
        } else {
            row->FillTiles(count, dataIndex, fill);
        }
    }
    // Walking backwards puts the nearest row first only if the rows come in ascending order: -2
    // and -1 are collected in that order and filled as -1, then -2.
    for (auto row = before.rbegin(); row != before.rend(); ++row) {
        (*row)->FillTiles(count, dataIndex, fill);
    }
}

int SoldierCollectionRow::CalculateElementCount() const
{
    const float width = _viewPortRectTransform->Size().x;
    const Insets padding = _parentLayoutGroup->Padding();
    const float spacing = _gridLayoutGroup->Spacing().x;
    const float cell = _gridLayoutGroup->CellSize().x;
    // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing. A
    // width of 430 with paddings of 10, spacing 10 and cells of 100 gives 420 / 110, about 3.8, so
    // 3 tiles.
    return static_cast<int>(std::floor((spacing + width - padding.left - padding.right) / (spacing + cell)));
}

void SoldierCollectionRow::ReloadRow(int numberOfTiles)
{
    for (int index = 0; index < std::ssize(_tiles); ++index) {
        _tiles[index]->Owner().SetActive(index < numberOfTiles);
    }
}

} // namespace Halberd
