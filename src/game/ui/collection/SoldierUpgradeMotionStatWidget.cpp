/*
 * Shows one stat's name and value and replays its motion from the start with each new stat. Init
 * sets the colours and registers the callback, so it must come before the first SetMotionStat
 * whose end has to be reported.
 */
#include "game/ui/collection/SoldierUpgradeMotionStatWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionGroup.h"

namespace Halberd {

void SoldierUpgradeMotionStatWidget::Describe(TypeBuilder<SoldierUpgradeMotionStatWidget>& type)
{
    type.Field("statName", &Self::_statName).Required();
    type.Field("statValue", &Self::_statValue).Required();
    type.Field("halo", &Self::_halo).Required();
    type.Field("motion", &Self::_motion).Required();
}

void SoldierUpgradeMotionStatWidget::Init(Action action)
{
    _statValue->SetColor(CustomColorHelper::ACTIVE_BLUE);
    _halo->SetColor(CustomColorHelper::ACTIVE_BLUE);
    _motion->AddCallback(MotionCallBackType::FINISH_FORWARD, std::move(action));
    _motion->InitClipCollection();
}

void SoldierUpgradeMotionStatWidget::SetMotionStat(const std::string& nameKey, const std::string& value)
{
    _statName->SetText(Localization::GetReadable(nameKey, true));
    _statValue->SetText(value);
    // The object is made active before its motion is reset and played, so one call is enough to
    // bring back a line that was hidden.
    Owner().SetActive(true);
    _motion->ResetClip(true);
    _motion->PlayForward(false);
}

} // namespace Halberd
