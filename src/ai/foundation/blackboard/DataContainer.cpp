/*
 * Keeps a blackboard's values in one box per type and tells listeners of changes. Store, Read and
 * Contains create a type's box on first use, which is why the last two are not const. Erase needs
 * the box to exist already.
 */
#include "ai/foundation/blackboard/DataContainer.h"

namespace Quillon {

// Out of line, so that the files that name a blackboard do not each compile the copy of its boxes.
DataContainer::DataContainer(const DataContainer& copy) : Object(), _dataTypeToBox(copy._dataTypeToBox) {}

bool DataContainer::ContainKey(std::string_view key) const
{
    for (const auto& [type, box] : _dataTypeToBox) {
        if (box.Contains(key)) {
            return true;
        }
    }
    return false;
}

void DataContainer::Store(DataType type, std::string_view key, DataValue value)
{
    DataBox& box = _dataTypeToBox.GetOrAdd(type);
    DataValue* stored = box.Find(key);
    // An equal value raises no signal, so writing the same value repeatedly does not wake the
    // listeners.
    if (stored && IsSameData(*stored, value)) {
        return;
    }
    if (stored) {
        // The swap keeps the old value alive in `value` until the listeners have run.
        std::swap(*stored, value);
    } else {
        box.Add(std::string(key), std::move(value));
    }
    dataChanged.Execute(key);
}

const DataValue& DataContainer::Read(DataType type, std::string_view key)
{
    // Static, since the caller receives a reference to it.
    static const DataValue NONE;
    const DataValue* stored = _dataTypeToBox.GetOrAdd(type).Find(key);
    return stored ? *stored : NONE;
}

bool DataContainer::Contains(DataType type, std::string_view key)
{
    return _dataTypeToBox.GetOrAdd(type).Contains(key);
}

void DataContainer::Clear()
{
    _dataTypeToBox.Clear();
}

void DataContainer::Erase(DataType type, std::string_view key)
{
    _dataTypeToBox.At(type).Remove(key);
    dataRemoved.Execute(key);
}

} // namespace Quillon
