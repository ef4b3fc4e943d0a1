/*
 * Compares the platforms and modes a type is marked for with those the game runs in now, and
 * filters type lists by the result. Both comparisons must succeed.
 */
#include "game/app/setup/AvailableOn.h"

#include "engine/logging/SharedSymbols.h"
#include "game/data/application/ApplicationModel.h"

namespace Halberd {

namespace {

template <class Mask>
bool Covers(Mask target, Mask current)
{
    // All bits of the current value must be in the target. ~Sandbox lacks bit 2, so Sandbox fails
    // and QaTool, 4, passes; a current Any, 7, fails against Android, 2.
    return (static_cast<int>(target) & static_cast<int>(current)) == static_cast<int>(current);
}

} // namespace

PlatformMask AvailableOnAttribute::GetCurrentPlatform()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    // Tested first, so inside the editor the targeted device does not matter.
    if (symbols.IS_IN_EDITOR) {
        return PlatformMask::Editor;
    }
    if (symbols.IS_TARGETING_IOS) {
        return PlatformMask::Ios;
    }
    return symbols.IS_TARGETING_ANDROID ? PlatformMask::Android : PlatformMask::Any;
}

ModeMask AvailableOnAttribute::GetCurrentMode()
{
    switch (ApplicationModel::Mode()) {
    case ApplicationMode::QATOOL:
        return ModeMask::QaTool;
    case ApplicationMode::SANDBOX:
        return ModeMask::Sandbox;
    default:
        return ModeMask::Game;
    }
}

bool AvailableOnAttribute::IsAvailable() const
{
    return Covers(targetPlatform, GetCurrentPlatform()) && Covers(targetMode, GetCurrentMode());
}

bool IsAvailable(const TypeInfo& type)
{
    const auto* availableOn = type.FindMark<AvailableOnAttribute>();
    return !availableOn || availableOn->IsAvailable();
}

TypeList AvailableOnly(TypeList types)
{
    // Null entries stay in the list and keep their place.
    std::erase_if(types, [](const TypeInfo* type) { return type && !IsAvailable(*type); });
    return types;
}

} // namespace Halberd
