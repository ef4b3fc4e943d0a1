#pragma once

#include "ai/foundation/blackboard/DataValue.h"
#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"

namespace Quillon {

/// A blackboard: values under text keys, in one box per type. It never converts, so an int and a float of the same
/// key are two entries, and an object is found only through the exact class that it was stored as.
///
///     data.Set<float>("maxRange", 12.0f);
///     const Ref<Agent> target = data.Get<Agent>("Target");
class DataContainer final : public Object
{
public:
    using DataBox = OrderedMap<std::string, DataValue>;

    /// Raised with the key after a store that added it or changed its value.
    Signal<std::string_view> dataChanged;
    Signal<std::string_view> dataRemoved;

    DataContainer() = default;

    /// Shares the objects of `copy`, and takes none of its listeners.
    DataContainer(const DataContainer& copy);

    template <class T>
    void Set(std::string_view key, Data<T> value)
    {
        Store(DataTypeOf<T>(), key, DataTraits<T>::Pack(std::move(value)));
    }

    /// False, zero or empty when the key is absent.
    template <class T>
    Data<T> Get(std::string_view key)
    {
        return DataTraits<T>::Unpack(Read(DataTypeOf<T>(), key));
    }

    template <class T>
    Data<T> Get(std::string_view key, Data<T> defaultValue)
    {
        return ContainKey<T>(key) ? Get<T>(key) : defaultValue;
    }

    /// True also for a key under which none was stored.
    template <class T>
    bool ContainKey(std::string_view key)
    {
        return Contains(DataTypeOf<T>(), key);
    }

    /// Looks in the boxes of all types.
    bool ContainKey(std::string_view key) const;

    /// Raises dataRemoved even if the key was absent. Throws if no T was ever stored or asked for.
    template <class T>
    void Remove(std::string_view key)
    {
        Erase(DataTypeOf<T>(), key);
    }

    /// Null if no T was ever stored or asked for. Good until the container is next used.
    template <class T>
    const DataBox* GetDataBox() const
    {
        return _dataTypeToBox.Find(DataTypeOf<T>());
    }

    /// Raises nothing, and keeps the listeners.
    void Clear();

    // For callers that learn the type at run time. The value must be of that type, or none.
    void Store(DataType type, std::string_view key, DataValue value);
    const DataValue& Read(DataType type, std::string_view key);
    bool Contains(DataType type, std::string_view key);

private:
    void Erase(DataType type, std::string_view key);

    OrderedMap<DataType, DataBox> _dataTypeToBox;
};

} // namespace Quillon
