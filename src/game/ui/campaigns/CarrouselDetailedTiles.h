#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/ui/campaigns/CarrouselMissionTiles.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;
class HB_StandardButton;
class HB_TitlePriceButton;
class ItemPoolWidget;
class MissionObjectiveBigWidget;
class ScaleMotionTween;

/// One enemy of the detailed tile of a mission carousel: its portrait, its level, and whether it is an elite.
class EnemyTileWidget final : public Component
{
    DECLARE_TYPE(EnemyTileWidget, Component);

public:
    static void Describe(TypeBuilder<EnemyTileWidget>& type);

    void SetEnemytile(Ref<Sprite> portrait, bool isElite, const std::string& level);

private:
    void OnCreate() override;

    Handle<Image> _portrait;
    Handle<SceneObject> _statusLabel;
    Handle<CustomText> _levelLabel;
};

/// The tile that a mission carousel opens in place of a mission's: its name, arena, recommended power, enemies and
/// rewards, and the buttons to fight or to close it.
class AbstractDetailedMissionTileWidget : public Component
{
    DECLARE_TYPE(AbstractDetailedMissionTileWidget, Component);

public:
    static void Describe(TypeBuilder<AbstractDetailedMissionTileWidget>& type);

    virtual void SetDetailedTile(const std::string& missionName, const std::string& arenaName, int recommendedPower,
                                 Color backgroundcolor, Color enemiesBackGroundColor,
                                 std::span<const MissionTileArgument> args);
    /// An index beyond the enemy tiles does nothing.
    virtual void SetEnemy(int index, Ref<Sprite> portrait, bool isElite, int level);
    virtual void HideEnemy(int index);

    void SetBoss(Ref<Sprite> portrait);
    void HideBoss();

    HB_BaseButton& CloseButton() const;
    ItemPoolWidget& rewardPool() const;
    int EnemyTileCount() const { return static_cast<int>(_enemyTiles.size()); }

protected:
    Handle<HB_BaseButton> closeButton;
    Handle<HB_TitlePriceButton> fightButton;
    Handle<HB_StandardButton> freeFightButton;
    Handle<ItemPoolWidget> _rewardPool;
    Handle<CustomText> _missionName;
    Handle<CustomText> _arenaName;
    Handle<CustomText> _recommendedPower;
    Handle<Image> _background;
    Handle<Image> _bossPortrait;
    std::vector<Handle<EnemyTileWidget>> _enemyTiles;
    Handle<Image> _enemiesBackground;
};

/// A campaign mission's detailed tile in the carousel, with its objectives and the button to clear it at once. Its
/// title grows in when the carousel opens it.
class DetailedPVEMissionTileWidget final : public AbstractDetailedMissionTileWidget
{
    DECLARE_TYPE(DetailedPVEMissionTileWidget, AbstractDetailedMissionTileWidget);

public:
    static void Describe(TypeBuilder<DetailedPVEMissionTileWidget>& type);

    /// None when the title does not grow in.
    ScaleMotionTween* titletweenScale() const;
    MissionObjectiveBigWidget& missionObjectiveWidget() const;

private:
    Handle<HB_TitlePriceButton> clearButton;
    Handle<ScaleMotionTween> _titletweenScale;
    Handle<MissionObjectiveBigWidget> _missionObjectiveWidget;
};

} // namespace Halberd
