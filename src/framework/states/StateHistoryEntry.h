#pragma once

#include "framework/states/StateContextData.h"

namespace Vantor {

/// A state that was asked for, and the context that it was given, if any.
struct StateHistoryEntry
{
    bool IsStateTypeEquals(const TypeInfo& type) const { return stateType == &type; }
    bool IsStateDataEquals(const StateContextData* data) const
    {
        return stateData ? stateData->IsEqualTo(data) : !data;
    }

    const TypeInfo* stateType = nullptr;
    Ref<StateContextData> stateData;
};

using StateHistory = std::vector<StateHistoryEntry>;

} // namespace Vantor
