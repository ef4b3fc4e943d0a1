#pragma once

#include "game/ui/battle/canvases/SoldierCanvasesView.h"

namespace Halberd {

/// The soldier canvases of a scene whose soldiers are made outside a battle. It starts from the scene's main camera.
class StandaloneSoldierCanvasesView final : public SoldierCanvasesView
{
    DECLARE_TYPE(StandaloneSoldierCanvasesView, SoldierCanvasesView);

public:
    static void Describe(TypeBuilder<StandaloneSoldierCanvasesView>& type) {}

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnStandaloneAgentRemoved(SoldierAgent& agent) { DestroyCanvas(agent); }
};

} // namespace Halberd
