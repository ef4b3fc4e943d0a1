#include "base/object/Global.h"

#include "base/object/ScopeExit.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Base {
namespace {

std::vector<Detail::GlobalSlot*>& SlotsByAge()
{
    static auto* slots = new std::vector<Detail::GlobalSlot*>();
    return *slots;
}

/// The list is kept under it, so that a worker that reads the game's configuration may make a global while the main
/// thread makes another. It is held for the list alone, never while a global is made or dies, which may take locks of
/// its own or wait for other threads.
std::mutex& RegistryMutex()
{
    static auto* mutex = new std::mutex();
    return *mutex;
}

Detail::GlobalSlot* Youngest()
{
    const std::scoped_lock lock(RegistryMutex());
    return SlotsByAge().empty() ? nullptr : SlotsByAge().back();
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
        {
            const std::scoped_lock lock(RegistryMutex());
            std::erase(SlotsByAge(), &slot);
        }
        slot.destroy(slot.instance);
    }
    const std::scoped_lock lock(RegistryMutex());
    slot.instance = instance;
    if (instance) {
        SlotsByAge().push_back(&slot);
    }
}

void ResetGlobals()
{
    while (Detail::GlobalSlot* youngest = Youngest()) {
        Detail::ReplaceGlobal(*youngest, nullptr);
    }
}

} // namespace Base
