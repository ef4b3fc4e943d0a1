#pragma once

#include "game/data/deployment/IDeployGridPoint.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Quillon {
class SmartObject;
class SmartObjectController;
} // namespace Quillon

namespace Halberd {

/// One point of a team's three-by-three deployment grid. Once its smart object exists, it writes its row and line into
/// the object's blackboard and puts it on the grid.
class DeployGridPointView final : public VantorComplientView, public IDeployGridPoint
{
    DECLARE_TYPE(DeployGridPointView, VantorComplientView);

public:
    static void Describe(TypeBuilder<DeployGridPointView>& type);

    int Row() const { return GridRow; }
    int Line() const { return GridLine; }
    TeamEnum AssignedTeam() const { return Team; }
    SceneObject& Owner() const override { return VantorComplientView::Owner(); }

    TeamEnum Team = TeamEnum::BLUE;
    /// 1 to 3.
    int GridRow = 1;
    /// 1 to 3.
    int GridLine = 1;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void RegisterSmartObject(Quillon::SmartObject& smartObject);

    Handle<Quillon::SmartObjectController> smartObjectController;
};

} // namespace Halberd
