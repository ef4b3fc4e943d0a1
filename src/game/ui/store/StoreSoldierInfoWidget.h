#pragma once

#include "engine/scene/Component.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"

namespace Halberd {

class SoldierRankWidget;
class SoldierSheetHeaderWidget;
class SoldiersConfigModel;
struct StoreSoldierInfoConfig;

/// Names a soldier pictured on a store offer, with its role, faction and, when the offer says so, its rank.
class StoreSoldierInfoWidget final : public Component
{
    DECLARE_TYPE(StoreSoldierInfoWidget, Component);

public:
    static void Describe(TypeBuilder<StoreSoldierInfoWidget>& type);

    /// Shows the widget. The header's button calls back on each click, and is hidden during a tutorial.
    void SetUp(const StoreSoldierInfoConfig& config, const SoldiersConfigModel& soldiers, ButtonCallback callback,
               bool isTutorial);

    Handle<SoldierSheetHeaderWidget> soldierSheetHeaderWidget;
    Handle<SoldierRankWidget> soldierRankWidget;
};

} // namespace Halberd
