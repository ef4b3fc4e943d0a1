#pragma once

#include "framework/core/TypeList.h"

namespace Halberd {

enum class PlatformMask
{
    Editor = 1,
    Android = 2,
    Ios = 4,
    Any = 7
};

enum class ModeMask
{
    Game = 1,
    Sandbox = 2,
    QaTool = 4,
    Any = 7
};

constexpr PlatformMask operator~(PlatformMask mask)
{
    return static_cast<PlatformMask>(~static_cast<int>(mask));
}

constexpr ModeMask operator~(ModeMask mask)
{
    return static_cast<ModeMask>(~static_cast<int>(mask));
}

/// Marks a class, and its subclasses, as existing only on some platforms or in some modes:
///
///     type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
struct AvailableOnAttribute
{
    /// `Any` when the build targets none of them. Only a class that is available on all is available there.
    static PlatformMask GetCurrentPlatform();
    static ModeMask GetCurrentMode();

    bool IsAvailable() const;

    PlatformMask targetPlatform = PlatformMask::Any;
    ModeMask targetMode = ModeMask::Any;
};

/// A class without the mark is available everywhere.
bool IsAvailable(const TypeInfo& type);
TypeList AvailableOnly(TypeList types);

} // namespace Halberd
