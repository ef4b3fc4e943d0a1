#pragma once

#include "base/types/Type.h"

namespace Base {

/// A failure at one place of a JSON document.
class JsonPathError : public FormatError
{
public:
    /// `path` holds the keys and indices from the root down, each after a slash: "/soldiers/2/name".
    JsonPathError(std::string path, std::string reason);

    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }

    /// Calls `read`, and puts `step` in front of the path of whatever it throws.
    static void Within(std::string_view step, FunctionRef<void()> read);
    static void Within(size_t index, FunctionRef<void()> read);

    /// Calls `read` on a whole document, whose own failures have an empty path. A document of the wrong kind, such as
    /// an array where an object belongs, fails as one that does not fit.
    static void AtRoot(FunctionRef<void()> read);

private:
    std::string _path;
    std::string _reason;
};

/// Fills described values from JSON. A field without a member keeps its value and a member without a field is
/// ignored; lists and maps are emptied and refilled; records and existing objects are filled in place; null empties an
/// optional or a reference. Anything else that does not fit throws a JsonPathError.
///
/// Subclasses bend single rules, for scenes or for the server's answers.
class JsonReader
{
public:
    virtual ~JsonReader() = default;

    template <class T>
    void Read(T& value, const Json& json)
    {
        JsonPathError::AtRoot([&] {
            if constexpr (std::is_base_of_v<Object, T>) {
                ReadFields(value, json);
            } else {
                ReadValue(ValueTypeOf<T>(), &value, json);
            }
        });
    }

    template <class T>
    T Read(const Json& json)
    {
        T value = T();
        Read(value, json);
        return value;
    }

    /// Reads the fields in the order in which they are described.
    virtual void ReadFields(DescribedValue target, const Json& json);
    void ReadValue(const ValueType& type, void* value, const Json& json);

protected:
    virtual void ReadField(DescribedValue target, const FieldInfo& field, const Json& json);
    virtual void ReadScalar(const ScalarType& type, void* value, const Json& json);
    virtual void ReadOptional(const OptionalType& type, void* optional, const Json& json);
    virtual void ReadList(const ListType& type, void* list, const Json& json);
    virtual void ReadMap(const MapType& type, void* map, const Json& json);
    virtual void ReadOwner(const ReferenceType& type, void* reference, const Json& json);

    /// Plain JSON cannot name an object, so here anything but null throws.
    virtual void ReadHandle(const ReferenceType& type, void* reference, const Json& json);

    /// A member's name as a map's key: text, a decimal number, or the name of an enumeration value.
    static void ReadKey(const ScalarType& type, void* key, const std::string& text);
};

} // namespace Base
