/*
 * Recolours graphics once at creation, inactive ones included, so parts switched on later already
 * show the alert colour.
 */
#include "game/ui/campaigns/BossWarningWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

void BossWarningWidget::OnCreate()
{
    for (Graphic* graphic : Owner().GetComponentsInChildren<Graphic>(Inactive::INCLUDE)) {
        graphic->SetColor(CustomColorHelper::ALERT_RED);
    }
}

} // namespace Halberd
