/*
 * Turns the starting values that a scene authors into entries of a DataContainer. A record's
 * typeId picks both the stored type, from a global list, and the field that holds the value, so
 * the list and the switch in ValueOf must agree. Types appended to the list are shared by all
 * records, and have to be there before a record that uses one is written. A collection writes its
 * records in order, so the last of two with the same key and type wins.
 */
#include "ai/foundation/blackboard/BlackboardRawData.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/types/MathCodecs.h"
#include "engine/render/textures/Texture.h"

namespace Quillon {

namespace {

// The order is that of BlackboardRawDataType from BOOL to CURVE, as typeId is the index: FLOAT is
// 2 and finds the third entry.
struct RawDataTypes
{
    std::vector<DataType> types = {DataTypeOf<bool>(),    DataTypeOf<int>(),         DataTypeOf<float>(),
                                   DataTypeOf<double>(),  DataTypeOf<std::string>(), DataTypeOf<Vector2>(),
                                   DataTypeOf<Vector3>(), DataTypeOf<Color>(),       DataTypeOf<Stimulus>(),
                                   DataTypeOf<Texture>(), DataTypeOf<Curve>()};
};

DataValue ValueOf(const BlackboardRawData& record)
{
    using enum BlackboardRawDataType;
    switch (record.typeId) {
    case BOOL:
        return record.booleanValue;
    case INT:
        return record.int32Value;
    case FLOAT:
        return record.singleValue;
    case DOUBLE:
        return record.doubleValue;
    case STRING:
        return record.stringValue;
    case VECTOR2:
        return record.vector2Value;
    case VECTOR3:
        return record.vector3Value;
    case COLOR:
        return record.colorValue;
    case STIMULUS:
        // Pack turns a null reference into none, so the key is still stored, but without an
        // object.
        return DataTraits<Stimulus>::Pack(record.stimulusValue);
    case TEXTURE:
        return DataTraits<Texture>::Pack(record.textureValue);
    case CURVE:
        return record.animationCurveValue;
    default:
        // Appended types follow the basic ones, so typeId 11 reads customData[0] and 12 reads
        // customData[1]. The value goes in as an int, which is also how DataTraits packs an
        // enumeration.
        return At(record.customData, static_cast<int>(record.typeId) - BlackboardRawData::BASIC_TYPE - 1);
    }
}

} // namespace

void BlackboardRawData::Describe(TypeBuilder<BlackboardRawData>& type)
{
    // These names are the keys that scenes are written with, so a member may be renamed but its
    // text here may not.
    type.Field("key", &BlackboardRawData::key);
    type.Field("typeId", &BlackboardRawData::typeId);
    type.Field("SingleValue", &BlackboardRawData::singleValue);
    type.Field("DoubleValue", &BlackboardRawData::doubleValue);
    type.Field("StringValue", &BlackboardRawData::stringValue);
    type.Field("BooleanValue", &BlackboardRawData::booleanValue);
    type.Field("Int32Value", &BlackboardRawData::int32Value);
    type.Field("Vector3Value", &BlackboardRawData::vector3Value);
    type.Field("Vector2Value", &BlackboardRawData::vector2Value);
    type.Field("ColorValue", &BlackboardRawData::colorValue);
    type.Field("StimulusValue", &BlackboardRawData::stimulusValue);
    type.Field("customData", &BlackboardRawData::customData);
    type.Field("TextureValue", &BlackboardRawData::textureValue);
    type.Field("AnimationCurveValue", &BlackboardRawData::animationCurveValue);
}

const std::vector<DataType>& BlackboardRawData::Types()
{
    return Global<RawDataTypes>().types;
}

void BlackboardRawData::AddType(DataType newType)
{
    AddUnique(Global<RawDataTypes>().types, newType);
}

void BlackboardRawData::RemoveType(DataType type)
{
    // Types behind the removed one move down a place: without the type at 11, the one at 12
    // answers to 11.
    RemoveFirst(Global<RawDataTypes>().types, type);
}

void BlackboardRawData::Restore()
{
    // A fresh RawDataTypes starts with just the basic types of its initializer.
    Global<RawDataTypes>() = {};
}

void BlackboardRawData::WriteTo(DataContainer& container) const
{
    // Both lookups are done before Store runs, so a record that throws leaves the container as it
    // was.
    const DataType type = At(Types(), static_cast<int>(typeId));
    container.Store(type, key, ValueOf(*this));
}

void BlackboardRawDataCollection::Describe(TypeBuilder<BlackboardRawDataCollection>& type)
{
    type.Field("rawList", &BlackboardRawDataCollection::rawList);
}

void BlackboardRawDataCollection::WriteTo(DataContainer& container) const
{
    for (const BlackboardRawData& record : rawList) {
        record.WriteTo(container);
    }
}

BlackboardRawData& BlackboardRawDataCollection::FindData(std::string_view key, BlackboardRawDataType type)
{
    // Searched from the back, whatever the entry's type: setting an int on a key last held as a
    // float drops the float entry, so the two do not both reach the container.
    for (int index = Count(rawList) - 1; index >= 0; --index) {
        if (rawList[static_cast<std::size_t>(index)].key == key) {
            RemoveAt(rawList, index);
            break;
        }
    }
    return rawList.emplace_back(BlackboardRawData{.key = std::string(key), .typeId = type});
}

void BlackboardRawDataCollection::SetData(std::string_view key, std::string value)
{
    FindData(key, BlackboardRawDataType::STRING).stringValue = std::move(value);
}

void BlackboardRawDataCollection::SetData(std::string_view key, float value)
{
    FindData(key, BlackboardRawDataType::FLOAT).singleValue = value;
}

void BlackboardRawDataCollection::SetData(std::string_view key, int value)
{
    FindData(key, BlackboardRawDataType::INT).int32Value = value;
}

} // namespace Quillon
