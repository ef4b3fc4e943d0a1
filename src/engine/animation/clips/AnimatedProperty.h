#pragma once

#include "base/types/Type.h"

namespace Engine {

class SceneObject;

enum class PropertyKind
{
    POSITION,
    OFFSET,   ///< The local position, counted from where the object stood before it was animated.
    ROTATION, ///< Keyed as Euler angles, so that one pair of keys can make many turns.
    SCALE,
    ACTIVE,
    FIELD, ///< A described field of a component.
};
ENUM_NAMES(PropertyKind, POSITION, OFFSET, ROTATION, SCALE, ACTIVE, FIELD)

/// Names something that a clip can animate, relative to the animated object.
struct PropertyPath
{
    static constexpr int WHOLE = -1;

    static void Describe(TypeBuilder<PropertyPath>& type);

    /// Empty for the animated object itself; else a path from it, or the name of any object beneath it.
    std::string object;
    PropertyKind kind = PropertyKind::POSITION;
    std::string component;
    std::string field;

    /// 0 to 3 to animate one number of a vector or a colour alone.
    int axis = WHOLE;
};

/// One property of one scene object, read and written as four numbers. A rotation is its quaternion's x, y, z and w.
class AnimatedProperty
{
public:
    /// Nothing when the object, the component or the field is not there.
    static std::optional<AnimatedProperty> Find(SceneObject& root, const PropertyPath& path);
    /// The same of the object that `path` names, once it has been found.
    static std::optional<AnimatedProperty> Of(SceneObject& object, const PropertyPath& path);

    /// How many numbers a field has; 0 when it cannot be animated.
    static int CountAxes(const FieldInfo& field);

    static SceneObject* FindObject(SceneObject& root, std::string_view path);

    /// Never OFFSET, which is a way to key the POSITION.
    PropertyKind Kind() const { return _kind; }

    /// The scene object whose transform it is; null for a switch, a field, or an object that has been destroyed.
    SceneObject* PlacedObject() const;

    /// The scene object whose switch it is; null for any other property, or an object that has been destroyed.
    SceneObject* SwitchedObject() const;

    /// Both do nothing once the target has been destroyed.
    Vector4 Read() const;
    void Write(Vector4 value) const;

    bool operator==(const AnimatedProperty&) const = default;

private:
    [[gnu::always_inline]] Vector4 ReadWhole(const Object& target) const;
    void WriteWhole(Object& target, Vector4 value) const;

    /// The component for a FIELD, and otherwise the scene object.
    Handle<Object> _target;
    const FieldInfo* _field = nullptr;
    PropertyKind _kind = PropertyKind::POSITION;
    int _axis = PropertyPath::WHOLE;
};

inline Vector4 PackRotation(Quaternion rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quaternion UnpackRotation(Vector4 value)
{
    return {value.w, value.x, value.y, value.z};
}

} // namespace Engine
