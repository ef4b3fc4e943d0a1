/*
 * Drives the mission tiles of a carousel, from their texts and lock state to the tap that reports
 * their index. The base finds its title and button in OnCreate and hooks the tap; the campaign
 * tile adds objectives, a token, a warning and a point tile. InitMissionTile has to run before
 * SetMissionTile or the point tile calls, since it creates the widgets that they dereference.
 */
#include "game/ui/campaigns/CarrouselMissionTiles.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/TileDecorationWidgets.h"
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"

namespace Halberd {

using namespace CustomColorHelper;

void AbstractMissionTileWidget::Describe(TypeBuilder<AbstractMissionTileWidget>& type)
{
    // The title and the button are not described here, as OnCreate looks them up on the tile's
    // object.
    type.Field("arenaName", &Self::_arenaName).Required();
}

// The mission's name is the first text of the tile.
void AbstractMissionTileWidget::OnCreate()
{
    _missionName = Owner().GetComponentInChildren<CustomText>(Inactive::INCLUDE);
    _tileButton = &Owner().RequireComponent<HB_BaseButton>();
    _tileButton->onClick.Add({this, &Self::OnTapped});
}

void AbstractMissionTileWidget::OnDestroy()
{
    // The handle is empty if OnCreate never ran or the button is already gone. Otherwise the
    // handler has to come off, or the button could still call a destroyed tile.
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
    }
}

void AbstractMissionTileWidget::SetMissionTile(int index, const std::string& missionName, const std::string& arenaName,
                                               bool isUnlocked, std::span<const MissionTileArgument>)
{
    _tileIndex = index;
    _isUnlocked = isUnlocked;
    _missionName->SetText(missionName);
    _arenaName->SetText(arenaName);
    Owner().SetActive(true);
}

void AbstractMissionTileWidget::OnTapped(int)
{
    // A locked tile raises the signal too; a listener that cares can ask isUnlocked(). The index
    // is the one from the latest SetMissionTile.
    onTileClicked.Execute(_tileIndex);
}

void PVEMissionTileWidget::Describe(TypeBuilder<PVEMissionTileWidget>& type)
{
    type.Field("missionObjectiveTemplate", &Self::_missionObjectiveTemplate).Required();
    type.Field("missionObjectiveParent", &Self::_missionObjectiveParent).Required();
    type.Field("pointTileTemplate", &Self::_pointTileTemplate).Required();
    type.Field("pointTileParent", &Self::_pointTileParent).Required();
    type.Field("lockIconImage", &Self::_lockIconImage).Required();
    type.Field("tokenIconImage", &Self::_tokenIconImage).Required();
    type.Field("warningSign", &Self::_warningSign).Required();
}

// Meant for one call per tile: each call instantiates another objectives widget and another point
// tile under their parents.
void PVEMissionTileWidget::InitMissionTile()
{
    _background = &Owner().RequireComponent<Image>();
    _lockIconImage->SetColor(DISABLE_GREY);
    _warningSign->RequireComponent<Image>().SetColor(ALERT_RED);

    SceneObject& objectives = Instantiate(*_missionObjectiveTemplate, &_missionObjectiveParent->Owner());
    objectives.transform.SetLocalScale({1, 1, 1});
    RectTransform::Of(objectives).SetOffsets({0, 0}, {0, 0});
    _missionObjectiveWidget = &objectives.RequireComponent<MissionObjectiveWidget>();
    _missionObjectiveWidget->Init();

    SceneObject& point = Instantiate(*_pointTileTemplate, &_pointTileParent->Owner());
    point.transform.SetLocalScale({1, 1, 1});
    point.transform.SetLocalPosition({0, 0, 0});
    RectTransform::Of(point).SetAnchoredPosition({0, 0});
    _pointTile = &point.RequireComponent<PointTileWidget>();
}

void PVEMissionTileWidget::SetMissionTile(int index, const std::string& missionName, const std::string& arenaName,
                                          bool isUnlocked, std::span<const MissionTileArgument> args)
{
    Super::SetMissionTile(index, missionName, arenaName, isUnlocked, args);
    // The caller must pass at least five arguments in this order, as the span's length is not
    // checked. Each must also hold the exact type: std::get throws std::bad_variant_access if,
    // say, an int stands where a bool is expected.
    const int objectives = std::get<int>(args[0]);
    const bool isActive = std::get<bool>(args[1]);
    const Ref<Sprite>& token = std::get<Ref<Sprite>>(args[2]);
    const bool isWarning = std::get<bool>(args[3]);
    const bool isAnimated = std::get<bool>(args[4]);

    _lockIconImage->Owner().SetActive(!isUnlocked);
    _missionObjectiveWidget->Owner().SetActive(isUnlocked);
    _warningSign->SetActive(isWarning);
    if (isUnlocked) {
        // A mask of 0 still shows the objectives; only NO_OBJECTIVES hides them, and then the
        // widget keeps its old content unseen.
        _missionObjectiveWidget->Owner().SetActive(objectives != NO_OBJECTIVES);
        if (objectives != NO_OBJECTIVES) {
            _missionObjectiveWidget->SetObjective(objectives, isAnimated);
        }
    }

    // The locked look is the default, and the active flag changes these colours only on an
    // unlocked mission. Unlocked and active gives TILE_ACTIVATE with CLEAR_BLUE text, while locked
    // and active stays TILE_NORMAL with DISABLE_GREY.
    Color background = TILE_NORMAL;
    Color text = DISABLE_GREY;
    if (isUnlocked) {
        background = isActive ? TILE_ACTIVATE : TILE_RED;
        text = isActive ? CLEAR_BLUE : PUR_WHITE;
    }
    _background->SetColor(background);
    _missionName->SetColor(text);
    _arenaName->SetColor(text);

    // The active mission never shows its token, even when one is given. The lock plays no part, so
    // a locked, inactive mission can show its token.
    const bool showsToken = !isActive && token;
    _tokenIconImage->Owner().SetActive(showsToken);
    if (showsToken) {
        _tokenIconImage->SetSprite(token);
    }
}

void PVEMissionTileWidget::SetPointTile(const std::string& minAmount, const std::string& maxAmount)
{
    // SetMissionTile leaves the point tile alone, so a reused tile needs this call or
    // HidePointTile to replace what it showed before.
    _pointTile->Owner().SetActive(true);
    _pointTile->SetItemTile(minAmount, maxAmount);
}

void PVEMissionTileWidget::HidePointTile()
{
    _pointTile->Owner().SetActive(false);
}

} // namespace Halberd
