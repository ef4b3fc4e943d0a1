#pragma once

#include "base/tasks/Routine.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Engine {

enum class UpdateKind
{
    FIXED,
    FRAME,
    LATE
};

/// A piece of data and behaviour on a scene object. The engine calls its hooks, and logs what they throw:
///
///     OnCreate    once, when its object is first active, even if it is disabled; authored fields are set by then
///     OnEnable    whenever it becomes enabled on an active object
///     OnStart     once, before its first update
///     OnFixedUpdate, OnUpdate, OnLateUpdate
///     OnDisable   whenever that ends, also just before it is destroyed
///     OnDestroy   once, if OnCreate ran
class Component : public Object
{
    DECLARE_TYPE(Component, Object);

public:
    static void Describe(TypeBuilder<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// Throws in a constructor, where there is no owner yet.
    SceneObject& Owner() const
    {
        if (!_owner) {
            Detail::ThrowEmpty("owner of a component");
        }
        return *_owner;
    }

    Transform& GetTransform() const { return Owner().transform; }

    template <class T>
    T* GetComponent() const
    {
        return Owner().GetComponent<T>();
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// True from OnEnable to just before OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// True from OnCreate on. Until then a setter is being given an authored value, and the neighbours may lack theirs.
    bool IsCreated() const { return _isCreated; }

    /// The routine ends when the object is deactivated or the component destroyed, but not when it is disabled.
    /// On an inactive object it does not start, and an error is logged.
    Handle<Routine> StartRoutine(Task<> task);
    void StopAllRoutines();

    /// Destroys this component alone, at the end of the frame. Harmless when repeated.
    void Destroy();
    void DestroyNow();

protected:
    /// The component has just got its owner, which may be inactive or part of a template. No field is authored yet.
    virtual void OnAttach() {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The object, or one of its ancestors, has got another parent.
    virtual void OnParentChanged() {}

    /// A child has come, gone or changed places.
    virtual void OnChildrenChanged() {}

    // The application's notices reach the created components of active objects.
    virtual void OnFocusChanged(bool hasFocus) {}
    virtual void OnPauseChanged(bool isPaused) {}
    virtual void OnQuit() {}

private:
    friend class ComponentLoop;
    friend class SceneAssembly;
    friend class SceneObject;

    static constexpr int NOT_LISTED = -1;
    static constexpr int NEVER_LISTED = -2;

    // Overriding one of these is all it takes to be called. The defaults take the component off that list for good,
    // which is why an override cannot call them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    /// Runs whichever of OnCreate, OnEnable and OnDisable are due.
    void Refresh();
    void RunDestroyHook();
    void Notify(void (Component::*hook)());
    void Call(void (Component::*hook)());
    void ReportFailure(const std::exception& exception) const;

    SceneObject* _owner = nullptr;

    /// The place in each of the ComponentLoop's lists, by UpdateKind.
    std::array<int, 3> _listIndices = {NOT_LISTED, NOT_LISTED, NOT_LISTED};
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isInCreation = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _hasRoutines = false;
};

} // namespace Engine
