#pragma once

#include "base/math/Color.h"
#include "framework/signals/Signal.h"
#include "game/ui/toolkit/AbstractWidget.h"
#include "game/ui/toolkit/lists/InfiniteScrollBehaviour.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;
class SoldierRankWidget;

/// What a soldier tile shows.
struct SoldierTileContent
{
    int index = 0;
    uint32_t soldierId = 0;
    bool isUnlocked = true;
    std::string name;
    std::string firstName;
    std::string weaponName;
    Color weaponTierColor = Color::WHITE;
    std::string soldierLevel;
    std::string gearGrade;
    std::string powerText;
    int rank = 1;
    bool isMaxRank = false;
    Ref<Sprite> portrait;
    Ref<Sprite> weaponIcon;
    Ref<Sprite> factionIcon;
    Ref<Sprite> roleIcon;
};

/// A soldier of a collection: portrait, names, level, power, weapon, and the rank and gear grade where they matter.
class SoldierCollectionTileWidget : public AbstractWidget
{
    DECLARE_TYPE(SoldierCollectionTileWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<SoldierCollectionTileWidget>& type);

    void SetSoldierTile(const SoldierTileContent& content);
    void SetGearInfoVisibility(bool isVisible);
    void SetRankInfoVisibility(bool isVisible);
    void SetTokenInfoVisibility(bool isVisible);

    uint32_t SoldierId() const { return _soldierId; }

    /// The tile, and whether it is pressed or released.
    Signal<SoldierCollectionTileWidget*, bool, uint32_t> onPressed;
    Signal<SoldierCollectionTileWidget*, uint32_t> onClicked;
    Signal<SoldierCollectionTileWidget*, uint32_t> onActivated;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPress(bool isPressed);
    void OnClick(int);

    Handle<HB_BaseButton> _button;
    Handle<CustomText> _name;
    Handle<CustomText> _firstName;
    Handle<CustomText> _weaponName;
    Handle<CustomText> _level;
    Handle<CustomText> _gearGrade;
    Handle<CustomText> _power;
    Handle<Image> _portrait;
    Handle<Image> _weaponIcon;
    Handle<Image> _weaponTier;
    Handle<Image> _factionIcon;
    Handle<Image> _roleIcon;
    Handle<SceneObject> _gearInfo;
    Handle<SceneObject> _rankInfo;
    Handle<SceneObject> _tokenInfo;
    Handle<SoldierRankWidget> _rankWidget;
    uint32_t _soldierId = 0;
};

/// A soldier tile that also says whether an enemy is elite or a boss.
class EnemySoldierCollectionTileWidget final : public SoldierCollectionTileWidget
{
    DECLARE_TYPE(EnemySoldierCollectionTileWidget, SoldierCollectionTileWidget);

public:
    static void Describe(TypeBuilder<EnemySoldierCollectionTileWidget>& type);

    void SetEliteTagVisibility(bool isVisible);
    void SetBossTagVisibility(bool isVisible);

private:
    Handle<SceneObject> _eliteTagParent;
    Handle<SceneObject> _bossTagParent;
};

/// A row of soldier tiles in a recycling list.
class SoldierCollectionRow final : public InfiniteScrollItem
{
    DECLARE_TYPE(SoldierCollectionRow, InfiniteScrollItem);

public:
    using PressHandler = Delegate<void(SoldierCollectionTileWidget*, bool, uint32_t)>;
    using TileHandler = Delegate<void(SoldierCollectionTileWidget*, uint32_t)>;

    static void Describe(TypeBuilder<SoldierCollectionRow>& type);

    /// The row's tiles hear these; the gear slots and the keyword are for rows that show gear.
    void InitRow(TileHandler onClicked, TileHandler onActivated, PressHandler onPressed, int gearSlotCount,
                 const std::string& activateKeyword);
    /// Shows the first `count` tiles.
    void ReloadRow(int count);

    const std::vector<Handle<SoldierCollectionTileWidget>>& Tiles() const { return _tiles; }

private:
    std::vector<Handle<SoldierCollectionTileWidget>> _tiles;
};

} // namespace Halberd
