#pragma once

#include "ai/runtime/perception/AbstractSensorModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"

namespace Quillon {

/// How far an agent reaches for smart objects, and where on its body it carries them.
class SmartObjectInteractor final : public Object
{
    DECLARE_TYPE(SmartObjectInteractor, Object);

public:
    /// An object is near within this plus its own radius.
    float radius = 1.0f;
    UpdateMethod method = UpdateMethod::ON_CALL;

    /// Parallel lists. A label without an anchor is ignored.
    std::vector<std::string> anchorLabels;
    std::vector<Handle<SceneObject>> anchors;

    static void Describe(TypeBuilder<SmartObjectInteractor>& type);

    void Dispose();
};

/// Lets an agent use one smart object of each layer at a time, and keeps the list of those near it. That list is
/// filled only for an agent with a locomotion module.
class SmartObjectModule : public AbstractSensorModule
{
    DECLARE_TYPE(SmartObjectModule, AbstractSensorModule);

public:
    /// The latest answer, nearest first. The distances are squared.
    std::vector<uint32_t> nearSmartObjectsId;
    std::vector<float> nearSmartObjectsDistance;
    Signal<SmartObjectModule&> changed;

    Signal<SmartObjectModule&, SmartObject&> used;
    Signal<SmartObjectModule&, SmartObject&> ceased;

    explicit SmartObjectModule(Ref<SmartObjectInteractor> interactor) : _interactor(std::move(interactor)) {}

    /// Ceases the object that was in use on the same layer, and returns it. With a known anchor, an object that is not
    /// static is carried there, and no agent finds it near any more.
    Ref<SmartObject> Use(Ref<SmartObject> smartObject, std::string_view anchorName = {});

    /// Frees the object's layer, whatever is in use there. A carried object stays where it is now. Both return what
    /// they have ceased, if anything.
    Ref<SmartObject> Cease(Ref<SmartObject> smartObject);
    Ref<SmartObject> Cease(std::string_view layerName) { return Cease(GetCurrentSmartObject(layerName)); }
    void Cease();

    std::vector<Ref<SmartObject>> GetCurrentSmartObject() const { return _layerToCurrentSmartObject.Values(); }
    Ref<SmartObject> GetCurrentSmartObject(std::string_view layerName) const;
    Handle<SceneObject> GetAnchorTransform(std::string_view name) const { return _anchors.GetOr(name, nullptr); }

    void ComputeSmartObjects() { Ask(&AiThreadDecorator::ComputeSmartObjects); }

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override { ComputeSmartObjects(); }
    void Pause() override;
    void Resume() override;

protected:
    void Disconnect() override;
    void OnDispose() override;

private:
    void Carry(Agent& agent, SmartObject& smartObject, SceneObject& anchor);
    void ModuleAddedHandler(Agent& agent, AbstractModule& module) { BindLocomotion(); }
    void BindLocomotion();
    void SynchronizedSmartObjects(uint32_t feedbackId);

    const Ref<SmartObjectInteractor> _interactor;
    OrderedMap<std::string, Ref<SmartObject>> _layerToCurrentSmartObject;
    OrderedMap<std::string, Handle<SceneObject>> _anchors;
    /// The parents that the carried objects had.
    OrderedMap<uint32_t, Handle<SceneObject>> _smartObjectIdToLastAnchor;
};

} // namespace Quillon
