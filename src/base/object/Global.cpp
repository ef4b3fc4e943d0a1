#include "base/object/Global.h"

#include "base/object/ScopeExit.h"

#include <utility>
#include <vector>

namespace Base {
namespace {

std::vector<Detail::GlobalSlot*>& SlotsByAge()
{
    static auto* slots = new std::vector<Detail::GlobalSlot*>();
    return *slots;
}

} // namespace

void Detail::CreateGlobal(GlobalSlot& slot, void* (*create)(), std::string_view typeName)
{
    if (!create) {
        throw InvalidOperationError("No " + std::string(typeName) + " has been set up");
    }
    if (std::exchange(slot.isUnderConstruction, true)) {
        throw InvalidOperationError(std::string(typeName) + " was asked for during its own construction");
    }
    const ScopeExit finish([&] { slot.isUnderConstruction = false; });
    ReplaceGlobal(slot, create());
}

void Detail::ReplaceGlobal(GlobalSlot& slot, void* instance)
{
    // The old instance stays findable while it dies, or what its members ask for would create it anew.
    if (slot.instance) {
        std::erase(SlotsByAge(), &slot);
        slot.destroy(slot.instance);
    }
    slot.instance = instance;
    if (instance) {
        SlotsByAge().push_back(&slot);
    }
}

void ResetGlobals()
{
    while (!SlotsByAge().empty()) {
        Detail::ReplaceGlobal(*SlotsByAge().back(), nullptr);
    }
}

} // namespace Base
