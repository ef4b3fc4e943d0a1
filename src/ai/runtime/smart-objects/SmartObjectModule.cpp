/*
 * Lets an agent hold one smart object per layer and keeps its list of nearby ones. Use ceases what
 * the layer held, records the new object and either carries it to an anchor or activates it where
 * it is; Cease undoes this with the parent that Carry stored under the object's id. The sensor
 * side starts in Initialize, but connects only once the agent has a locomotion module, which may
 * come later. From then on each answer to COMPUTE_SMARTOBJECT refills the two lists and raises
 * changed.
 */
#include "ai/runtime/smart-objects/SmartObjectModule.h"

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

void SmartObjectInteractor::Describe(TypeBuilder<SmartObjectInteractor>& type)
{
    type.Field("radius", &SmartObjectInteractor::radius);
    type.Field("method", &SmartObjectInteractor::method);
    type.Field("anchorLabels", &SmartObjectInteractor::anchorLabels);
    type.Field("anchors", &SmartObjectInteractor::anchors);
}

void SmartObjectInteractor::Dispose()
{
    anchorLabels.clear();
    anchors.clear();
}

Ref<SmartObject> SmartObjectModule::Use(Ref<SmartObject> smartObject, std::string_view anchorName)
{
    // The object must not be null, since its layer is read at once. Using the object already in
    // use changes nothing and raises no signal.
    const Ref<SmartObject> previous = GetCurrentSmartObject(smartObject->layer);
    if (previous == smartObject) {
        return previous;
    }
    // An unknown name gives null just as an empty one does, and the object is then activated
    // without being carried.
    const Handle<SceneObject> anchor = anchorName.empty() ? nullptr : GetAnchorTransform(anchorName);
    // Comes before the layer is set, because Cease removes the layer's entry and would take the
    // new object out again. Handlers of ceased therefore find the layer empty. Cease accepts the
    // null of a free layer.
    Cease(previous);

    _layerToCurrentSmartObject.Set(smartObject->layer, smartObject);
    if (anchor && smartObject->actor && !smartObject->isStatic) {
        Carry(*owner, *smartObject, *anchor);
    } else {
        smartObject->Activate(*owner, /*anchored=*/false);
    }
    used.Execute(*this, *smartObject);
    return previous;
}

void SmartObjectModule::Carry(Agent& agent, SmartObject& smartObject, SceneObject& anchor)
{
    SceneObject& carried = *smartObject.actor;
    // Must be read before SetParent, or the anchor itself would be stored as the parent to go back
    // to.
    _smartObjectIdToLastAnchor.Set(smartObject.id, carried.Parent());
    carried.SetParent(&anchor, Keep::LOCAL_PLACE);
    // With no local offset or rotation left, the object sits exactly on the anchor and moves with
    // it.
    carried.transform.SetLocalPosition(Math::ZERO);
    carried.transform.SetLocalRotation(Math::IDENTITY);

    smartObject.Activate(agent, /*anchored=*/true);
    if (agent.GetEnvironment()) {
        agent.GetEnvironment()->proxy->RemoveSmartObject(smartObject);
    }
}

Ref<SmartObject> SmartObjectModule::Cease(Ref<SmartObject> smartObject)
{
    if (!smartObject) {
        return nullptr;
    }
    // The entry in _smartObjectIdToLastAnchor shows that this module did the carrying, so an
    // object that it merely activated keeps its parent.
    if (!smartObject->isStatic && smartObject->IsAnchored(*owner) &&
        _smartObjectIdToLastAnchor.Contains(smartObject->id)) {
        if (smartObject->actor) {
            smartObject->actor->SetParent(_smartObjectIdToLastAnchor.At(smartObject->id).Get());
        }
        // The entry goes even when the actor is gone, so that no old parent is left for a later
        // use of the same id.
        _smartObjectIdToLastAnchor.Remove(smartObject->id);
    }
    smartObject->Deactivate(*owner);
    _layerToCurrentSmartObject.Remove(smartObject->layer);
    ceased.Execute(*this, *smartObject);
    return smartObject;
}

void SmartObjectModule::Cease()
{
    for (const std::string& layerName : _layerToCurrentSmartObject.Keys()) {
        Cease(layerName);
    }
}

Ref<SmartObject> SmartObjectModule::GetCurrentSmartObject(std::string_view layerName) const
{
    return _layerToCurrentSmartObject.GetOr(layerName, nullptr);
}

void SmartObjectModule::Initialize(Environment& environment)
{
    // The shorter list decides: three labels with two anchors give two entries.
    const size_t anchorCount = std::min(_interactor->anchorLabels.size(), _interactor->anchors.size());
    for (size_t index = 0; index < anchorCount; ++index) {
        _anchors.Set(_interactor->anchorLabels[index], _interactor->anchors[index]);
    }
    environment.proxy->RegisterSmartObjectInteractor(*owner, _interactor->radius);
    // Bound before BindLocomotion, which unbinds it again if the locomotion module is already
    // there. In the other order the handler would stay bound for nothing.
    owner->moduleAdded.SetBound({this, &SmartObjectModule::ModuleAddedHandler}, true);
    BindLocomotion();
}

void SmartObjectModule::BindLocomotion()
{
    // Runs again for each module the agent gains, so it returns quietly while locomotion is
    // missing or the sensor is already connected.
    if (_env || !owner->GetModule<LocomotionModule>()) {
        return;
    }
    owner->moduleAdded.SetBound({this, &SmartObjectModule::ModuleAddedHandler}, false);
    Connect(*owner->GetEnvironment(), _interactor->method);
    ListenFor(MessageType::COMPUTE_SMARTOBJECT, {this, &SmartObjectModule::SynchronizedSmartObjects});
}

void SmartObjectModule::SynchronizedSmartObjects(uint32_t feedbackId)
{
    _env->proxy->NearSmartObjectsList(owner->id, nearSmartObjectsId, nearSmartObjectsDistance);
    // Raised after both lists are filled, so that handlers read ids and distances of the same
    // answer.
    changed.Execute(*this);
}

void SmartObjectModule::Pause()
{
    if (_interactor->method == UpdateMethod::ON_UPDATE) {
        AbstractSensorModule::Pause();
    }
}

void SmartObjectModule::Resume()
{
    AbstractSensorModule::Resume();
    // With ON_ACTIVATE, resuming is itself the moment to ask for a new list.
    if (_interactor->method == UpdateMethod::ON_ACTIVATE) {
        ComputeSmartObjects();
    }
}

void SmartObjectModule::Disconnect()
{
    AbstractSensorModule::Disconnect();
    if (owner) {
        // The handler is still bound here if a locomotion module never came.
        owner->moduleAdded.SetBound({this, &SmartObjectModule::ModuleAddedHandler}, false);
    }
    changed.Dispose();
    used.Dispose();
    ceased.Dispose();
    nearSmartObjectsId.clear();
    nearSmartObjectsDistance.clear();
}

void SmartObjectModule::OnDispose()
{
    AbstractSensorModule::OnDispose();
    _layerToCurrentSmartObject.Clear();
    _anchors.Clear();
    _smartObjectIdToLastAnchor.Clear();
}

} // namespace Quillon
