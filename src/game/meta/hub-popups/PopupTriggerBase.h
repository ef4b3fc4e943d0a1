#pragma once

#include "base/object/Handle.h"
#include "framework/core/GameAccessor.h"

namespace Halberd {

class PlayerProgressionModel;

/// One popup that the hub may show by itself in a session: from which player level, on which conditions, and how.
class PopupTriggerBase : public Object
{
    DECLARE_TYPE(PopupTriggerBase, Object);

public:
    explicit PopupTriggerBase(Handle<PlayerProgressionModel> progression) : progressionModel(std::move(progression)) {}

    virtual void Show() = 0;
    virtual uint16_t targetUserLevelToShow() const = 0;
    virtual bool IsReadyByExtraConditions() = 0;

    /// Whether the trigger stays in the queue when it is filled.
    virtual bool IsRequiredForCurrentSession() { return true; }

    bool IsRequiredForNow();

    template <class T>
    static Handle<T> GetModel()
    {
        return GameAccessor::GetModel<T>();
    }

protected:
    Handle<PlayerProgressionModel> progressionModel;
};

} // namespace Halberd
