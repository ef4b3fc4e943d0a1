/*
 * Finds the covers of environment 0 and dispatches a RegisterCoverEvent for them. If the
 * environment is not there yet, the view waits for environmentAdded; it then goes through the
 * covers already present and listens for later ones. Both routes lead to RegisterCover, which
 * dispatches at once or, if the cover component is still to come, waits for it through
 * OnComponentAdded.
 */
#include "game/ui/battle/TemplateSceneView.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/flow/events/BattleEvents.h"
#include "game/helpers/battle/SmartObjectHelper.h"

namespace Halberd {

using Quillon::EnvironmentManager;

void TemplateSceneView::OnCustomViewInitialized()
{
    VantorComplientView::OnCustomViewInitialized();
    if (EnvironmentManager::Instance().GetEnvironment(0)) {
        OnEnvironmentAdded(0);
    } else {
        EnvironmentManager::Instance().environmentAdded.Bind({this, &TemplateSceneView::OnEnvironmentAdded});
    }
}

void TemplateSceneView::OnEnvironmentAdded(int)
{
    // Called directly from OnCustomViewInitialized, this has no binding to remove; called by the
    // event, it ends the wait.
    EnvironmentManager::Instance().environmentAdded.Unbind({this, &TemplateSceneView::OnEnvironmentAdded});
    const Ref<Quillon::Environment> world = EnvironmentManager::Instance().GetEnvironment(0);
    _environment = world;
    if (!world) {
        return;
    }
    world->smartObjectAdded.Bind({this, &TemplateSceneView::OnSmartObjectAdded});
    for (const Ref<Quillon::SmartObject>& cover : world->GetSmartObjectsByLayer(SmartObjectHelper::COVER_LAYER)) {
        RegisterCover(*cover);
    }
}

void TemplateSceneView::OnSmartObjectAdded(Quillon::SmartObject& smartObject)
{
    if (smartObject.layer == SmartObjectHelper::COVER_LAYER) {
        RegisterCover(smartObject);
    }
}

void TemplateSceneView::RegisterCover(Quillon::SmartObject& smartObject)
{
    if (const Ref<CoverSmartObjectComponent> cover = smartObject.GetComponent<CoverSmartObjectComponent>()) {
        Dispatch(New<RegisterCoverEvent>(RegisterCoverEvent::REGISTER_COVER, cover));
        return;
    }
    smartObject.componentAdded.Bind({this, &TemplateSceneView::OnComponentAdded});
    // Remembered so that OnCustomDestroy can unbind from covers whose component has not arrived.
    _awaitedCovers.emplace_back(&smartObject);
}

void TemplateSceneView::OnComponentAdded(Quillon::SmartObject& smartObject,
                                         Quillon::AbstractSmartObjectComponent& component)
{
    auto* cover = Cast<CoverSmartObjectComponent>(&component);
    // The exact type is required: a component of a derived class would be passed over and the wait
    // would go on.
    if (!cover || &cover->GetType() != &TypeOf<CoverSmartObjectComponent>()) {
        return;
    }
    // The wait ends before the event goes out, so further components on this object do not offer
    // the cover again.
    smartObject.componentAdded.Unbind({this, &TemplateSceneView::OnComponentAdded});
    std::erase(_awaitedCovers, Handle<Quillon::SmartObject>(&smartObject));
    Dispatch(New<RegisterCoverEvent>(RegisterCoverEvent::REGISTER_COVER,
                                     Handle<Quillon::AbstractSmartObjectComponent>(cover)));
}

void TemplateSceneView::OnCustomDestroy()
{
    // Nothing may call back into a view that is gone: the world's additions, nor a cover's late component.
    EnvironmentManager::Instance().environmentAdded.Unbind({this, &TemplateSceneView::OnEnvironmentAdded});
    if (_environment) {
        _environment->smartObjectAdded.Unbind({this, &TemplateSceneView::OnSmartObjectAdded});
    }
    for (const Handle<Quillon::SmartObject>& cover : _awaitedCovers) {
        // A smart object may have gone while its component was awaited, which leaves nothing to
        // unbind.
        if (cover) {
            cover->componentAdded.Unbind({this, &TemplateSceneView::OnComponentAdded});
        }
    }
    _awaitedCovers.clear();
    _environment = nullptr;
    VantorComplientView::OnCustomDestroy();
}

} // namespace Halberd
