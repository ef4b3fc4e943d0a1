/*
 * Shows a material's level and amount. SetTrainingMat writes the level and leaves both the amount
 * and the visibility of the whole object to UpdateAmount.
 */
#include "game/ui/collection/TrainingMatWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

void TrainingMatWidget::Describe(TypeBuilder<TrainingMatWidget>& type)
{
    type.Field("levelText", &Self::_levelText).Required();
    type.Field("amountText", &Self::_amountText).Required();
}

void TrainingMatWidget::SetTrainingMat(int level, int amount)
{
    _levelText->SetText(std::to_string(level + 1));
    UpdateAmount(amount);
}

void TrainingMatWidget::UpdateAmount(int amount)
{
    // Zero and negative amounts keep the old text, which the next positive amount overwrites.
    if (amount < 1) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    _amountText->SetText("x" + std::to_string(amount));
}

} // namespace Halberd
