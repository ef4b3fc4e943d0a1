#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class ConstantsConfigModel;
class GearsConfigModel;
class ItemConfig;
class ItemLocatorModel;
class ItemTileWidget;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldiersConfigModel;
class TokenItemConfig;

/// Dresses the item tile beside it whenever the tile is set: the band on top (a first clear, a soldier's tokens), the
/// tier of a gear item, the hook of the experience gauge, and the border and glow of its crafting state.
class ItemTileView final : public VantorComplientView
{
    DECLARE_TYPE(ItemTileView, VantorComplientView);

public:
    static void Describe(TypeBuilder<ItemTileView>& type);

    void Refresh();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnTileSetted(ItemTileWidget& tile);
    void RefreshTop(const ItemConfig* item);
    void RefreshTokenBand(const TokenItemConfig& token);
    void RefreshCenter(const ItemConfig* item);
    void RefreshBorder();
    void RefreshName(const ItemConfig* item);
    void RaiseExperienceTileDisplayed();

    Handle<ItemTileWidget> _widget;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<ConstantsConfigModel> _constantsModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ItemLocatorModel> _itemLocatorModel;
};

} // namespace Halberd
