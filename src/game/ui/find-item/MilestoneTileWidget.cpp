/*
 * Keeps one milestone tile's look and tap behaviour in step with its lock. InitTile has to come
 * first, because it stores the callback that an open tile calls. RefreshTile then copies the data
 * in and ends in UpdateState, which chooses the button's look, the lock overlay and the click
 * handler together. The tile remembers the type of the milestone it shows, so a tap reports the
 * one from the latest refresh.
 */
#include "game/ui/find-item/MilestoneTileWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/find-item/MilestoneLocationTileData.h"
#include "game/data/localization/Localization.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void LockedMilestoneWidget::Describe(TypeBuilder<LockedMilestoneWidget>& type)
{
    type.Field("textGUI", &Self::_textGUI).Required();
    type.Field("iconGUI", &Self::_iconGUI).Required();
}

void LockedMilestoneWidget::OnCreate()
{
    _textGUI->SetColor(CustomColorHelper::ALERT_RED);
    _iconGUI->SetColor(CustomColorHelper::ALERT_RED);
}

void LockedMilestoneWidget::SetLocked(const std::string& localisedRequirementText)
{
    _textGUI->SetText(localisedRequirementText);
    Owner().SetActive(true);
}

void LockedMilestoneWidget::SetUnlocked()
{
    Owner().SetActive(false);
}

void MilestoneTileWidget::Describe(TypeBuilder<MilestoneTileWidget>& type)
{
    type.Field("milestoneIllustration", &Self::_milestoneIllustration).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("actionTextGUI", &Self::_actionTextGUI).Required();
    type.Field("button", &Self::_button).Required();
    type.Field("lockWidget", &Self::_lockWidget).Required();
}

void MilestoneTileWidget::InitTile(Delegate<void(int)> callback)
{
    _callback = std::move(callback);
    _button->onClick.Add({this, &Self::OnClick});
    _button->interactable = true;
}

void MilestoneTileWidget::RefreshTile(const MilestoneLocationTileData& data)
{
    _milestoneIllustration->SetSprite(data.milestoneIllustration);
    _title->SetText(data.titleText);
    _milestoneType = data.milestoneType;
    _actionTextGUI->SetText(data.lockedStatusText);
    UpdateState(data.isLocked, data.unlockRequirementText);
}

void MilestoneTileWidget::UpdateState(bool isLocked, const std::string& requirementText)
{
    // Removing this tile's own handlers first leaves one handler however often the tile is
    // refreshed. Otherwise the one from InitTile would stay beside the one added below, and a
    // locked tile would still call back.
    _button->onClick.RemoveAll(this);
    if (isLocked) {
        _button->ChangeState(ButtonStateEnum::DISABLED);
        _lockWidget->SetLocked(requirementText);
        // A locked tile has a handler of its own, so that a tap answers with a floating text and
        // never reaches the callback.
        _button->onClick.Add({this, &Self::OnClickLocked});
    } else {
        _button->ChangeState(ButtonStateEnum::NORMAL);
        _lockWidget->SetUnlocked();
        _button->onClick.Add({this, &Self::OnClick});
    }
}

void MilestoneTileWidget::OnClick(int)
{
    // An empty delegate given to InitTile makes taps on an open tile do nothing.
    if (_callback) {
        _callback(_milestoneType);
    }
}

void MilestoneTileWidget::OnClickLocked(int)
{
    Dispatch(DisplayFloatingTextCommand{.transform = &_actionTextGUI->Owner(),
                                        .text = Localization::GetReadable("GENERIC_NOT_AVAILABLE"),
                                        .duration = 1});
}

} // namespace Halberd
