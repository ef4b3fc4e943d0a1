#pragma once

#include "base/types/Type.h"
#include "game/data/SyncMarks.h"

#include <unordered_map>

namespace Halberd {

/// Merges an answer of the server into the members of a model that are marked SyncProperty. Nested models are merged
/// in place; lists and maps are refilled. Whatever does not fit costs a warning and that one value, never an exception.
class ObjectSynchronizer : public Object
{
    DECLARE_TYPE(ObjectSynchronizer, Object);

public:
    /// A text that is not a JSON object changes nothing.
    void SyncObject(Object& model, std::string_view text);

    /// The same for an answer that is parsed already.
    virtual void SyncAnswer(Object& model, Json answer);

    /// Merges into a model or a plain record.
    void SyncMembers(DescribedValue target, const Json::Members& members);

    /// The class's own mark or its nearest base's. Throws when it has none.
    static const SyncModel& GetSyncModel(const TypeInfo& type);

    const std::vector<const FieldInfo*>& GetSyncProperties(const TypeInfo& type);

private:
    std::unordered_map<const TypeInfo*, std::vector<const FieldInfo*>> _syncPropertyCache;
};

} // namespace Halberd
