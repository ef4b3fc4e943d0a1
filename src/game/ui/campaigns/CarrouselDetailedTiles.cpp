/*
 * Fills the enlarged tile that a mission carousel opens for one mission, and the small enemy tiles
 * inside it. SetDetailedTile writes the texts and colours, while enemies and boss are set or
 * hidden by calls of their own, so a reused tile keeps its earlier enemies and boss until those
 * calls change them. Rewards and objectives are filled by the caller through the widgets that the
 * accessors return. Fields marked Required are dereferenced without a check.
 */
#include "game/ui/campaigns/CarrouselDetailedTiles.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"

namespace Halberd {

void EnemyTileWidget::Describe(TypeBuilder<EnemyTileWidget>& type)
{
    type.Field("portrait", &Self::_portrait).Required();
    type.Field("statusLabel", &Self::_statusLabel).Required();
    type.Field("levelLabel", &Self::_levelLabel).Required();
}

void EnemyTileWidget::OnCreate()
{
    // The tint goes on the Image of the tile's own object, which must exist; it is the same for an
    // elite and an ordinary enemy.
    Owner().RequireComponent<Image>().SetColor(CustomColorHelper::TILE_NORMAL);
}

void EnemyTileWidget::SetEnemytile(Ref<Sprite> portrait, bool isElite, const std::string& level)
{
    _portrait->SetSprite(std::move(portrait));
    // Set both ways, so a tile that showed an elite loses the label when it is given an ordinary
    // enemy.
    _statusLabel->SetActive(isElite);
    _levelLabel->SetText(level);
}

void AbstractDetailedMissionTileWidget::Describe(TypeBuilder<AbstractDetailedMissionTileWidget>& type)
{
    type.Field("closeButton", &Self::closeButton).Required();
    type.Field("fightButton", &Self::fightButton).Required();
    type.Field("freeFightButton", &Self::freeFightButton).Required();
    type.Field("rewardPool", &Self::_rewardPool).Required();
    type.Field("missionName", &Self::_missionName).Required();
    type.Field("arenaName", &Self::_arenaName).Required();
    type.Field("recommendedPower", &Self::_recommendedPower).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("bossPortrait", &Self::_bossPortrait).Required();
    // Not required: with no enemy tiles the count is 0 and SetEnemy ignores every index.
    type.Field("enemyTiles", &Self::_enemyTiles);
    type.Field("enemiesBackground", &Self::_enemiesBackground).Required();
}

// The mission arguments are left unnamed because this version uses none of them; an override can
// read them.
void AbstractDetailedMissionTileWidget::SetDetailedTile(const std::string& missionName, const std::string& arenaName,
                                                        int recommendedPower, Color backgroundcolor,
                                                        Color enemiesBackGroundColor,
                                                        std::span<const MissionTileArgument>)
{
    _missionName->SetText(missionName);
    _arenaName->SetText(arenaName);
    _recommendedPower->SetText(std::to_string(recommendedPower));
    _background->SetColor(backgroundcolor);
    _enemiesBackground->SetColor(enemiesBackGroundColor);
}

void AbstractDetailedMissionTileWidget::SetEnemy(int index, Ref<Sprite> portrait, bool isElite, int level)
{
    // With three tiles, indices 0 to 2 pass and -1 or 3 is dropped, so a caller may offer more
    // enemies than the tile can show.
    if (index < 0 || index >= EnemyTileCount()) {
        return;
    }
    EnemyTileWidget& tile = *_enemyTiles[index];
    // The tile may have been switched off by HideEnemy.
    tile.Owner().SetActive(true);
    tile.SetEnemytile(std::move(portrait), isElite, std::to_string(level));
}

void AbstractDetailedMissionTileWidget::HideEnemy(int index)
{
    // Unlike SetEnemy, this needs a valid index: at() throws std::out_of_range for one beyond the
    // list, and for a negative one, which becomes a huge unsigned value.
    _enemyTiles.at(index)->Owner().SetActive(false);
}

HB_BaseButton& AbstractDetailedMissionTileWidget::CloseButton() const
{
    return *closeButton;
}

ItemPoolWidget& AbstractDetailedMissionTileWidget::rewardPool() const
{
    return *_rewardPool;
}

void AbstractDetailedMissionTileWidget::SetBoss(Ref<Sprite> portrait)
{
    _bossPortrait->Owner().SetActive(true);
    _bossPortrait->SetSprite(std::move(portrait));
}

void AbstractDetailedMissionTileWidget::HideBoss()
{
    _bossPortrait->Owner().SetActive(false);
}

void DetailedPVEMissionTileWidget::Describe(TypeBuilder<DetailedPVEMissionTileWidget>& type)
{
    type.Field("clearButton", &Self::clearButton).Required();
    // Optional, which is why its accessor returns a pointer that can be null while the objectives'
    // accessor returns a reference.
    type.Field("titletweenScale", &Self::_titletweenScale);
    type.Field("missionObjectiveWidget", &Self::_missionObjectiveWidget).Required();
}

ScaleMotionTween* DetailedPVEMissionTileWidget::titletweenScale() const
{
    return _titletweenScale.Get();
}

MissionObjectiveBigWidget& DetailedPVEMissionTileWidget::missionObjectiveWidget() const
{
    return *_missionObjectiveWidget;
}

} // namespace Halberd
