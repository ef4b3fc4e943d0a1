#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/text/TextReadings.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/ui/collection/StatUpgradeLineWidgets.h"

#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;

/// One of the soldier's weapons on the weapon change screen: its picture, name, damage per second and state. Most of
/// its look is played by the scene's animations on the UI events that it sends, named after its object.
class WeaponTileWidget final : public Component
{
    DECLARE_TYPE(WeaponTileWidget, Component);

public:
    static void Describe(TypeBuilder<WeaponTileWidget>& type);

    void Init(int index);
    void SetWeaponTile(const ReadableText& weaponName, Ref<Sprite> weaponIcon, CraftableItemStateEnum state, int tier,
                       bool isSelected, const std::string& dps);
    void OnTileClick(int);

    int WeaponIndex() const { return _weaponIndex; }

    /// With the tile's index in the soldier's weapon list.
    Signal<int> ontileClicked;

private:
    void SendEvent(std::string name) const;

    Handle<Image> _background;
    Handle<Image> _border;
    Handle<Image> _weaponImage;
    Handle<Image> _stateImage;
    Handle<Image> _stateIconBackground;
    Handle<Text> _weaponName;
    Handle<Text> _equipedTag;
    Handle<Text> _dpsData;
    Ref<Sprite> _lockIcon;
    Ref<Sprite> _plusIcon;
    Ref<Sprite> _equipedIcon;
    Ref<Sprite> _findIcon;

    Handle<HB_BaseButton> _tileButton;
    int _weaponIndex = 0;
    int _tier = 0;
};

/// What a weapon tile is handed when it is made: the listener of its clicks.
struct WeaponTileArgs
{
    Delegate<void(int)> onClicked;
};

/// Makes the weapon tiles, each bound to the screen's listener when it is made; the tiles' signals go with the pool.
class WeaponTilePoolWidget final : public TilePoolWidget<WeaponTileWidget, WeaponTileArgs>
{
    DECLARE_TYPE(WeaponTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const WeaponTileArgs& args) override;

private:
    void OnDestroy() override;
};

/// One statistic of the shown weapon, with its difference to the equipped one in the colour of a gain or a loss.
class WeaponStatLineWidget final : public StatUpgradeLineWithoutGainWidget
{
    DECLARE_TYPE(WeaponStatLineWidget, StatUpgradeLineWithoutGainWidget);

public:
    static void Describe(TypeBuilder<WeaponStatLineWidget>&) {}

    using StatUpgradeLineWithoutGainWidget::SetStatLine;

    /// Only the sign of `statDifference` and whether it is zero count. `reductionIsPositive` for a stat where lower
    /// is better.
    void SetStatLine(const std::string& statBase, const std::string& statResult, float statDifference,
                     const ReadableText& statName, bool reductionIsPositive);

private:
    std::string _stringBuilder;
};

} // namespace Halberd
