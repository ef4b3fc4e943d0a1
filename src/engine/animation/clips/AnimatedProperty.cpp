/*
 * Resolves a path to a scene object's transform part, its active switch or a component's field,
 * then reads and writes it as a Vector4 whatever its real type. Find locates the object and hands
 * it to Of, which rejects what cannot be animated, so that Read and Write need only check that the
 * target still exists. Both go through ReadWhole and WriteWhole, which pass fields on to ReadField
 * and WriteField.
 */
#include "engine/animation/clips/AnimatedProperty.h"

#include "base/math/Color.h"
#include "engine/scene/Component.h"

#include <cstring>

namespace Engine {
namespace {

/// A switch that is being blended is on from half-way.
constexpr float SWITCH_THRESHOLD = 0.5f;

// Compares addresses, so only the exact type matches.
template <class T>
bool Holds(const FieldInfo& field)
{
    return &field.Type() == &ValueTypeOf<T>();
}

Vector4 ReadField(const FieldInfo& field, const Object& component)
{
    Vector4 numbers;
    field.View(&component, [&](const void* value) {
        if (Holds<bool>(field)) {
            numbers.x = *static_cast<const bool*>(value) ? 1.0f : 0.0f;
        } else if (Holds<int>(field)) {
            numbers.x = static_cast<float>(*static_cast<const int*>(value));
        } else {
            // What remains is copied as consecutive floats: a Vector3 fills x, y and z. CountAxes
            // keeps the copy within the field.
            std::memcpy(&numbers.x, value, AnimatedProperty::CountAxes(field) * sizeof(float));
        }
    });
    return numbers;
}

void WriteField(const FieldInfo& field, Object& component, Vector4 numbers)
{
    // The reverse of ReadField. Blended numbers have to settle on a value the field can hold: 2.6
    // becomes 3 in an int, and 0.5 turns a bool on.
    field.Edit(&component, [&](void* value) {
        if (Holds<bool>(field)) {
            *static_cast<bool*>(value) = numbers.x >= SWITCH_THRESHOLD;
        } else if (Holds<int>(field)) {
            *static_cast<int*>(value) = Math::RoundToInt(numbers.x);
        } else {
            std::memcpy(value, &numbers.x, AnimatedProperty::CountAxes(field) * sizeof(float));
        }
    });
}

// Walks up each component's type chain, so a base class name finds a derived component. The first
// component in the object's order wins, even if a later one matches the name more closely.
Component* FindComponent(const SceneObject& object, std::string_view className)
{
    for (const Ref<Component>& component : object.Components()) {
        for (const TypeInfo* type = &component->GetType(); type; type = type->Parent()) {
            if (type->Name() == className) {
                return component.Get();
            }
        }
    }
    return nullptr;
}

} // namespace

void PropertyPath::Describe(TypeBuilder<PropertyPath>& type)
{
    type.Field("object", &PropertyPath::object);
    type.Field("kind", &PropertyPath::kind);
    type.Field("component", &PropertyPath::component);
    type.Field("field", &PropertyPath::field);
    type.Field("axis", &PropertyPath::axis);
}

std::optional<AnimatedProperty> AnimatedProperty::Find(SceneObject& root, const PropertyPath& path)
{
    SceneObject* object = FindObject(root, path.object);
    return object ? Of(*object, path) : std::nullopt;
}

std::optional<AnimatedProperty> AnimatedProperty::Of(SceneObject& object, const PropertyPath& path)
{
    // Read and Write use the axis as an index into a Vector4, so anything but WHOLE or a valid
    // index is refused here.
    if (path.axis < PropertyPath::WHOLE || path.axis >= Vector4::length()) {
        return std::nullopt;
    }

    AnimatedProperty property;
    property._target = &object;
    // An offset is read and written as the local position, so both kinds share one path from here
    // on.
    property._kind = path.kind == PropertyKind::OFFSET ? PropertyKind::POSITION : path.kind;
    property._axis = path.axis;
    if (path.kind == PropertyKind::FIELD) {
        Component* component = FindComponent(object, path.component);
        // For a field the target is the component, not the scene object. A missing component
        // leaves the field null, which the check below turns into an empty result.
        property._target = component;
        property._field = component ? component->GetType().FindField(path.field) : nullptr;
        if (!property._field || CountAxes(*property._field) == 0) {
            return std::nullopt;
        }
    }
    return property;
}

// The number of floats that stand for the field, or 0 if it is unreadable or of an unsupported
// type, which makes Of refuse it. Any type added here must be laid out as consecutive floats or
// get its own branch in ReadField and WriteField, since they copy the rest byte by byte.
int AnimatedProperty::CountAxes(const FieldInfo& field)
{
    if (!field.IsReadable()) {
        return 0;
    }
    if (Holds<float>(field) || Holds<int>(field) || Holds<bool>(field)) {
        return 1;
    }
    if (Holds<Vector2>(field)) {
        return 2;
    }
    if (Holds<Vector3>(field)) {
        return 3;
    }
    return Holds<Vector4>(field) || Holds<Color>(field) ? 4 : 0;
}

SceneObject* AnimatedProperty::FindObject(SceneObject& root, std::string_view path)
{
    SceneObject* object = path.empty() ? &root : root.Find(path);
    // The search among descendants runs only when the direct lookup finds nothing, so a direct
    // match takes precedence.
    return object ? object : root.FindDescendant(path);
}

SceneObject* AnimatedProperty::PlacedObject() const
{
    // A null field means that the target is a scene object, which the cast relies on. Fields and
    // the active switch give null.
    const bool isPlace = !_field && _kind != PropertyKind::ACTIVE;
    return isPlace ? static_cast<SceneObject*>(_target.Get()) : nullptr;
}

SceneObject* AnimatedProperty::SwitchedObject() const
{
    const bool isSwitch = !_field && _kind == PropertyKind::ACTIVE;
    return isSwitch ? static_cast<SceneObject*>(_target.Get()) : nullptr;
}

Vector4 AnimatedProperty::Read() const
{
    const Object* target = _target.Get();
    const Vector4 whole = target ? ReadWhole(*target) : Vector4();
    // A single axis comes back in x, which is where Write expects it.
    return _axis == PropertyPath::WHOLE ? whole : Vector4(whole[_axis]);
}

void AnimatedProperty::Write(Vector4 value) const
{
    Object* target = _target.Get();
    if (!target) {
        return;
    }
    // The other axes must survive, so the whole value is read first and one number replaced:
    // writing 5 to axis 1 of (1, 2, 3) stores (1, 5, 3).
    if (_axis != PropertyPath::WHOLE) {
        const float number = value.x;
        value = ReadWhole(*target);
        value[_axis] = number;
    }
    WriteWhole(*target, value);
}

Vector4 AnimatedProperty::ReadWhole(const Object& target) const
{
    // This check has to come before the cast, because a property with a field targets a component
    // instead of a scene object.
    if (_field) {
        return ReadField(*_field, target);
    }

    const auto& object = static_cast<const SceneObject&>(target);
    switch (_kind) {
    case PropertyKind::ROTATION:
        return PackRotation(object.transform.LocalRotation());
    case PropertyKind::SCALE:
        return {object.transform.LocalScale(), 0.0f};
    case PropertyKind::ACTIVE:
        return Vector4(object.IsActiveSelf() ? 1.0f : 0.0f);
    default:
        return {object.transform.LocalPosition(), 0.0f};
    }
}

void AnimatedProperty::WriteWhole(Object& target, Vector4 value) const
{
    if (_field) {
        WriteField(*_field, target, value);
        return;
    }

    auto& object = static_cast<SceneObject&>(target);
    switch (_kind) {
    case PropertyKind::ROTATION:
        return object.transform.SetLocalRotation(UnpackRotation(value));
    case PropertyKind::SCALE:
        return object.transform.SetLocalScale(Vector3(value));
    case PropertyKind::ACTIVE:
        // Uses the same half-way threshold as bool fields, so a blended switch flips at the same
        // point in both.
        return object.SetActive(value.x >= SWITCH_THRESHOLD);
    default:
        return object.transform.SetLocalPosition(Vector3(value));
    }
}

} // namespace Engine
