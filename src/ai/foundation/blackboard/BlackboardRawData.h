#pragma once

#include "ai/foundation/blackboard/DataContainer.h"
#include "ai/foundation/blackboard/Stimulus.h"
#include "base/types/Enum.h"

#include <concepts>

namespace Engine {
class Texture;
}

namespace Quillon {

/// From BOOL to CURVE these are places in BlackboardRawData::Types().
enum class BlackboardRawDataType
{
    UNDEFINED = -1,
    BOOL,
    INT,
    FLOAT,
    DOUBLE,
    STRING,
    VECTOR2,
    VECTOR3,
    COLOR,
    STIMULUS,
    TEXTURE,
    CURVE,
    AGENT,
    CUSTOM
};
ENUM_NAMES(BlackboardRawDataType, UNDEFINED, BOOL, INT, FLOAT, DOUBLE, STRING, VECTOR2, VECTOR3, COLOR, STIMULUS,
           TEXTURE, CURVE, AGENT, CUSTOM)

/// One starting value of a blackboard, as a scene authors it: `{key: dmg, typeId: FLOAT, SingleValue: 4}`.
struct BlackboardRawData
{
    /// The highest typeId that has a value field of its own.
    static constexpr int BASIC_TYPE = 10;

    std::string key;
    BlackboardRawDataType typeId = BlackboardRawDataType::BOOL;
    float singleValue = 0.0f;
    double doubleValue = 0.0;
    std::string stringValue;
    bool booleanValue = false;
    int int32Value = 0;
    Vector3 vector3Value;
    Vector2 vector2Value;
    Color colorValue;
    Ref<Stimulus> stimulusValue = New<Stimulus>();
    /// One value for each type that was appended with AddType.
    std::vector<int> customData;
    Ref<Texture> textureValue;
    Curve animationCurveValue;

    static void Describe(TypeBuilder<BlackboardRawData>& type);

    /// The stored type of each typeId.
    static const std::vector<DataType>& Types();

    /// Appends an enumeration: `AddType(DataTypeOf<Stance>())`.
    static void AddType(DataType newType);
    static void RemoveType(DataType type);

    /// Drops every appended type.
    static void Restore();

    /// Throws IndexError for a typeId that has no type or no value.
    void WriteTo(DataContainer& container) const;
};

struct BlackboardRawDataCollection
{
    std::vector<BlackboardRawData> rawList;

    static void Describe(TypeBuilder<BlackboardRawDataCollection>& type);

    void WriteTo(DataContainer& container) const;

    /// Takes out the key's last entry, if there is one, and appends a new one of the type. The reference lasts until
    /// the list next changes.
    BlackboardRawData& FindData(std::string_view key, BlackboardRawDataType type);

    // Each gives the key a new last entry that holds the value.
    void SetData(std::string_view key, std::string value);
    void SetData(std::string_view key, float value);
    void SetData(std::string_view key, int value);
    /// Only a bool: a text written in quotes would otherwise become one.
    void SetData(std::string_view key, std::same_as<bool> auto value)
    {
        FindData(key, BlackboardRawDataType::BOOL).booleanValue = value;
    }
};

} // namespace Quillon
