#pragma once

#include "base/math/Rotation.h"
#include "base/object/Delegate.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class SceneObject;

/// Holds back the local values of some transforms, and writes them only when they are needed: when the transform, or
/// one beneath it, is read or written. An animator's pose that nothing reads is never written.
class DeferredPlacement
{
public:
    /// Writes what it holds back for the transform that it was given this token for.
    virtual void Settle(int token) = 0;

protected:
    ~DeferredPlacement() = default;
};

/// The place of a scene object, relative to its parent ("local") and in the world. World values are worked out when
/// they are asked for.
class Transform
{
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const
    {
        Settle();
        return _localPosition;
    }
    Quaternion LocalRotation() const
    {
        Settle();
        return _localRotation;
    }
    Vector3 LocalEulerAngles() const { return Math::ToEuler(LocalRotation()); }
    Vector3 LocalScale() const
    {
        Settle();
        return _localScale;
    }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::FromEuler(degrees)); }

    /// The product of the scales down from the root, which is exact unless a rotation lies under an uneven scale. It is
    /// kept apart from the place, so that moving a parent leaves it as it was.
    Vector3 LossyScale() const
    {
        if (_isScaleStale) {
            UpdateScale();
        }
        return _lossyScale;
    }

    Vector3 Forward() const { return Rotation() * Math::FORWARD; }
    Vector3 Right() const { return Rotation() * Math::RIGHT; }
    Vector3 Up() const { return Rotation() * Math::UP; }

    /// Turns forward towards a point of the world. Does nothing when that is the own position.
    void LookAt(Vector3 point, Vector3 up = Math::UP);

    /// Turns about the own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(LocalRotation() * Math::FromEuler(degrees)); }

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Matrix4 WorldToLocal() const { return Math::Inverse(LocalToWorld()); }
    Vector3 TransformPoint(Vector3 local) const { return Math::TransformPoint(LocalToWorld(), local); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Math::Inverse(Rotation()) * world; }

    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Differs from an earlier answer whenever the place in the world may have changed since.
    uint32_t Version() const { return World().version; }

    /// Differs from an earlier answer whenever a scale has been set, or held back, anywhere since, so that what is made
    /// for many scales can tell, without asking each, that none has changed. A move to another parent is not counted:
    /// those that follow a hierarchy hear of that on their own.
    static uint32_t ScaleChanges();

    /// Leaves the local values to `placement` until they are needed, and counts this transform and all beneath it as
    /// moved. One held back by another placement is written first.
    void Defer(DeferredPlacement& placement, int token);

    /// Writes at once whatever a placement holds back for this transform.
    void Settle() const
    {
        if (_deferred) [[unlikely]] {
            std::exchange(_deferred, nullptr)->Settle(_deferredToken);
        }
    }

    /// For the one component that lays the object out, and must hear when somebody else moves it.
    Action localPositionChanged;
    Action parentChanged;

private:
    friend class SceneObject;

    struct WorldPlace
    {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 scale;
        uint32_t version = 0;

        /// The parent's version that it was worked out from.
        uint32_t parentVersion = 0;
    };

    const WorldPlace& World() const
    {
        if (_isWorldStale) {
            UpdateWorld();
        }
        return _world;
    }

    const Transform* Parent() const;
    void SetLossyScale(Vector3 scale);
    void UpdateWorld() const;
    void UpdateScale() const;
    void MarkWorldStale();
    void MarkScaleStale();
    /// Before the owner leaves its parent.
    void Unlist();
    /// Before the owner goes, while its children stay.
    void UnlistChildren();

    // In an order that leaves no padding: every object has a transform, and one that takes more room spreads a frame
    // that moves a thousand of them over more memory, which costs them more than their own work does.
    SceneObject& _owner;
    Vector3 _localPosition = Math::ZERO;
    Quaternion _localRotation = Math::IDENTITY;
    Vector3 _localScale = Math::ONE;
    mutable WorldPlace _world;

    /// Whatever lies beneath a stale transform is stale too, and so is one whose local values are held back.
    mutable bool _isWorldStale = true;

    /// Whether the local values or the parent have changed since the place in the world was last worked out.
    mutable bool _isLocalChanged = true;
    /// Whether the parent lists it among its fresh children.
    mutable bool _isListedFresh = false;
    /// Whether _lossyScale is to be worked out again.
    mutable bool _isScaleStale = true;

    /// The world's scale alone, which a scale or a parent changes, and a position or rotation does not. Whatever lies
    /// beneath a transform whose scale is stale has a stale scale too.
    mutable Vector3 _lossyScale = Math::ONE;

    int _deferredToken = 0;
    mutable DeferredPlacement* _deferred = nullptr;

    /// The children whose place was worked out since this one was last marked stale: the only ones that marking it
    /// again has to mark, so that moving a list of a thousand rows, few of them looked at, costs what moving ten does.
    /// A child that went stale on its own, or whose place was worked out again, stays listed once. Made for the first
    /// child listed, since most objects have none.
    mutable std::unique_ptr<std::vector<SceneObject*>> _freshChildren;
};

} // namespace Engine
