/*
 * Shows which grid slot a soldier holds, whether it has cover, and the bonus that comes with it.
 * There is one set of slots for the red team and one for any other, and EnableSlotElements picks
 * the set that the later calls work on. It should therefore be called before SetGridPosition,
 * which marks one slot and fills or hides the bonus panel. Each slot is a small widget that
 * switches its own images.
 */
#include "game/ui/deployment/squad/GripPositionFeedbackWidget.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

namespace {

constexpr char RED_TEAM[] = "Red";

// The slot images are bound without being required, so a slot may lack some of them; a missing one
// is skipped.
void ShowIf(const Handle<Image>& image, bool isShown)
{
    if (image) {
        image->Owner().SetActive(isShown);
    }
}

} // namespace

void GridPositionSlotFeedbackWidget::Describe(TypeBuilder<GridPositionSlotFeedbackWidget>& type)
{
    type.Field("usedImage", &Self::_usedImage);
    type.Field("hasCoverImage", &Self::_hasCoverImage);
    type.Field("coverActiveImage", &Self::_coverActiveImage);
    type.Field("emptyImage", &Self::_emptyImage);
}

void GridPositionSlotFeedbackWidget::UpdateGridSlot(bool isUsed, bool hasCover)
{
    ShowIf(_usedImage, isUsed);
    ShowIf(_coverActiveImage, isUsed);
    ShowIf(_hasCoverImage, hasCover);
}

void GripPositionFeedbackWidget::Describe(TypeBuilder<GripPositionFeedbackWidget>& type)
{
    type.Field("bonusInfo", &Self::_bonusInfo).Required();
    type.Field("bonusIcon", &Self::_bonusIcon).Required();
    type.Field("bonusName", &Self::_bonusName).Required();
    type.Field("bonusType", &Self::_bonusType).Required();
    type.Field("bonusValue", &Self::_bonusValue).Required();
    type.Field("bonusDescription", &Self::_bonusDescription).Required();
    type.Field("noBonus", &Self::_noBonus).Required();
    type.Field("noBonusText", &Self::_noBonusText).Required();
    type.Field("gridSlotParent", &Self::_gridSlotParent).Required();
    type.Field("gridSlotFeedbacks", &Self::_gridSlotFeedbacks).Required();
    type.Field("redGridSlotParent", &Self::_redGridSlotParent).Required();
    type.Field("redGridSlotFeedbacks", &Self::_redGridSlotFeedbacks).Required();
}

// These two texts do not depend on the slot, so they are set once here and SetGridPosition leaves
// them alone.
void GripPositionFeedbackWidget::OnCreate()
{
    _noBonusText->SetText(Localization::GetReadable("NO_BONUS", true));
    _bonusType->SetText("TACTIC_BONUS"_key.GetReadable(true));
}

void GripPositionFeedbackWidget::InitModels(Handle<BattleModel> battleModel, Handle<GridsConfigModel> gridsConfigModel,
                                            Handle<SoldiersConfigModel> soldiersConfigModel)
{
    _battleModel = std::move(battleModel);
    _gridsConfigModel = std::move(gridsConfigModel);
    _soldiersConfigModel = std::move(soldiersConfigModel);
}

// The side must be stored before ResetSlots, which clears the set that Slots returns for it. The
// comparison is exact: "Red" selects the red set, and any other name, "red" included, selects the
// normal one.
void GripPositionFeedbackWidget::EnableSlotElements(const std::string& teamName)
{
    _teamName = teamName;
    _isEnemy = teamName == RED_TEAM;
    _gridSlotParent->SetActive(!_isEnemy);
    _redGridSlotParent->SetActive(_isEnemy);
    ResetSlots();
}

void GripPositionFeedbackWidget::ResetSlots()
{
    for (const Handle<GridPositionSlotFeedbackWidget>& slot : Slots()) {
        slot->UpdateGridSlot(false, false);
    }
}

// Marks the given slot without clearing the others, so slots marked earlier stay lit until
// ResetSlots runs.
void GripPositionFeedbackWidget::SetGridPosition(int index, bool hasBonus, bool hasCover, const std::string& bonusName,
                                                 const std::string& bonusValue, const std::string& bonusDescription,
                                                 Ref<Sprite> bonusSprite)
{
    const std::vector<Handle<GridPositionSlotFeedbackWidget>>& slots = Slots();
    // An index outside the current side's list is logged and nothing changes, the bonus panel
    // included. With nine slots, 0 to 8 are accepted.
    if (!HasIndex(slots, index)) {
        LiveLogger::LogError("Cannot set grid position using index beyond grid capacity");
        return;
    }
    slots[index]->UpdateGridSlot(true, hasCover);
    _bonusInfo->SetActive(hasBonus);
    _noBonus->SetActive(!hasBonus);
    // The old bonus texts stay in place, but their panel has just been hidden.
    if (!hasBonus) {
        return;
    }
    _bonusName->SetText(bonusName);
    _bonusValue->SetText(bonusValue);
    _bonusDescription->SetText(bonusDescription);
    // A bonus without a sprite hides the icon, so the previous bonus's image does not remain
    // beside the new texts.
    _bonusIcon->Owner().SetActive(bonusSprite != nullptr);
    if (bonusSprite) {
        _bonusIcon->SetSprite(std::move(bonusSprite));
    }
}

// Returns a reference to the member list, so the choice of side is made in one place and no
// handles are copied.
const std::vector<Handle<GridPositionSlotFeedbackWidget>>& GripPositionFeedbackWidget::Slots() const
{
    return _isEnemy ? _redGridSlotFeedbacks : _gridSlotFeedbacks;
}

} // namespace Halberd
