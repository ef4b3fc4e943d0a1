#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Quillon {
class AbstractSmartObjectComponent;
class Environment;
class SmartObject;
} // namespace Quillon

namespace Halberd {

/// Sits in a battle's template scene and offers each of its covers to the battle as the AI world comes to know it, so
/// that soldiers can deploy onto covers once all are known.
class TemplateSceneView final : public VantorComplientView
{
    DECLARE_TYPE(TemplateSceneView, VantorComplientView);

private:
    void OnCustomViewInitialized() override;
    void OnCustomDestroy() override;
    void OnEnvironmentAdded(int layerId);
    void OnSmartObjectAdded(Quillon::SmartObject& smartObject);
    void RegisterCover(Quillon::SmartObject& smartObject);
    void OnComponentAdded(Quillon::SmartObject& smartObject, Quillon::AbstractSmartObjectComponent& component);

    Handle<Quillon::Environment> _environment;

    /// The covers whose component is still awaited.
    std::vector<Handle<Quillon::SmartObject>> _awaitedCovers;
};

} // namespace Halberd
