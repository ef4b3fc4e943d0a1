/*
 * Stores local placement, and works out world matrix, rotation and scale from it and the parent's
 * when they are asked for. Setters and Defer mark a transform stale together with what depends on
 * it beneath; a later read brings the ancestors up to date first, then itself. Version numbers
 * tell a stale child whether its parent really came out different. Local values are used after
 * Settle, which lets a placement write what it held back.
 */
#include "engine/scene/Transform.h"

#include "base/object/Global.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct ScaleChangeCount
{
    uint32_t count = 0;
};

// Divides axis by axis. A divisor of 0 gives 0 on that axis, so a flattened parent yields no
// infinities.
Vector3 DivideOrZero(Vector3 value, Vector3 divisor)
{
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    }
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vector3 position)
{
    // Settling comes first, or a value held back from earlier would later overwrite this one.
    // Settle clears its pointer before calling the placement, so a placement that writes through
    // these setters does not call itself again.
    Settle();
    if (position != _localPosition) {
        _localPosition = position;
        _isLocalChanged = true;
        MarkWorldStale();
        localPositionChanged();
    }
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    Settle();
    if (rotation != _localRotation) {
        _localRotation = Math::Normalize(rotation);
        _isLocalChanged = true;
        MarkWorldStale();
    }
}

void Transform::SetLocalScale(Vector3 scale)
{
    Settle();
    if (scale != _localScale) {
        _localScale = scale;
        _isLocalChanged = true;
        MarkWorldStale();
        MarkScaleStale();
        ++Global<ScaleChangeCount>().count;
    }
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    // A world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(Parent() ? Math::Inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up)
{
    const Vector3 direction = Math::Normalize(point - Position());
    if (direction != Math::ZERO) {
        SetRotation(Math::LookRotation(direction, up));
    }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    Settle();
    const Vector3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in the reverse of the order in which they apply.
    // Unrotated at x = 10 with a scale of 2, a point at 14 in the parent gives (14 - 10) / 2 = 2.
    return DivideOrZero(Math::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

const Transform* Transform::Parent() const
{
    return _owner.Parent() ? &_owner.Parent()->transform : nullptr;
}

void Transform::SetLossyScale(Vector3 scale)
{
    SetLocalScale(Parent() ? DivideOrZero(scale, Parent()->LossyScale()) : scale);
}

void Transform::Defer(DeferredPlacement& placement, int token)
{
    // The same placement and token simply replace their own pending values, so nothing is written
    // in between.
    if (_deferred != &placement || _deferredToken != token) {
        Settle();
    }
    _deferred = &placement;
    _deferredToken = token;
    MarkWorldStale();
    MarkScaleStale();
    // Counted without knowing the values, since what is held back may include a scale.
    ++Global<ScaleChangeCount>().count;
}

void Transform::UpdateWorld() const
{
    // Must run while the transform is still stale: setters called from here then stop early in
    // MarkWorldStale, but still set _isLocalChanged.
    Settle();
    const WorldPlace* parent = Parent() ? &Parent()->World() : nullptr;
    const uint32_t parentVersion = parent ? parent->version : 0;
    _isWorldStale = false;
    // Listing happens before the early return below, because a child that keeps its old result
    // must still be reached when the parent goes stale again.
    if (parent && !std::exchange(_isListedFresh, true)) {
        std::unique_ptr<std::vector<SceneObject*>>& fresh = Parent()->_freshChildren;
        if (!fresh) {
            fresh = std::make_unique<std::vector<SceneObject*>>();
        }
        fresh->push_back(&_owner);
    }
    // Counted as stale because something above may have moved, as a held-back pose that writes what it wrote before:
    // the same values make the same place.
    if (!_isLocalChanged && parentVersion == _world.parentVersion) {
        // The version stays as it is, so the children can keep their places too.
        return;
    }
    _world.matrix = Math::Compose(_localPosition, _localRotation, _localScale);
    _world.rotation = _localRotation;
    _world.scale = _localScale;
    if (parent) {
        _world.matrix = parent->matrix * _world.matrix;
        _world.rotation = parent->rotation * _world.rotation;
        _world.scale *= parent->scale;
    }
    _world.parentVersion = parentVersion;
    _isLocalChanged = false;
    // The first update raises this to 1, which keeps a parent's version apart from the 0 that
    // stands for no parent.
    ++_world.version;
}

/// Multiplies as `UpdateWorld` does, so that both give the same scale.
void Transform::UpdateScale() const
{
    Settle();
    const Transform* parent = Parent();
    Vector3 scale = _localScale;
    if (parent) {
        scale *= parent->LossyScale();
    }
    _lossyScale = scale;
    _isScaleStale = false;
}

void Transform::MarkWorldStale()
{
    if (std::exchange(_isWorldStale, true) || !_freshChildren) {
        return;
    }
    // Most children of a held-back bone are held back with it, and marked stale already.
    for (SceneObject* child : *_freshChildren) {
        Transform& transform = child->transform;
        // Cleared even for a child that is stale already, as the list is emptied below and
        // UpdateWorld must be able to list it again.
        transform._isListedFresh = false;
        if (!transform._isWorldStale) {
            transform.MarkWorldStale();
        }
    }
    _freshChildren->clear();
}

void Transform::Unlist()
{
    const Transform* parent = Parent();
    if (std::exchange(_isListedFresh, false) && parent) {
        // The flag is set just where the list is made, so the list exists as long as the parent is
        // still the one that listed the child.
        std::erase(*parent->_freshChildren, &_owner);
    }
}

void Transform::UnlistChildren()
{
    if (!_freshChildren) {
        return;
    }
    for (SceneObject* child : *_freshChildren) {
        child->transform._isListedFresh = false;
    }
    _freshChildren->clear();
}

uint32_t Transform::ScaleChanges()
{
    return Global<ScaleChangeCount>().count;
}

void Transform::MarkScaleStale()
{
    if (std::exchange(_isScaleStale, true)) {
        return;
    }
    // Goes through the whole list of children, since no list of fresh ones is kept for scales. It
    // can stop at a stale one because UpdateScale refreshes the parents first.
    for (const Ref<SceneObject>& child : _owner.Children()) {
        child->transform.MarkScaleStale();
    }
}

} // namespace Engine
