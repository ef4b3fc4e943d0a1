#pragma once

#include "base/types/Enum.h"
#include "base/types/Type.h"

#include <optional>
#include <string>

namespace Halberd::Pellam {

// What the console's classes declare about themselves in their Describe. The console finds its commands, triggers and
// reactions among the registered classes by these marks, so a new one needs no list of its own.

/// The moments at which the console's reactions run.
enum class EventType
{
    ConsoleBecameVisible = 1,
    ConsoleBehaveInvisible = 2
};
ENUM_NAMES(EventType, ConsoleBecameVisible, ConsoleBehaveInvisible)

/// What a command is typed as, or a trigger listed as in the settings, and the line that "help" gives for it.
struct DisplayName
{
    std::string name;
    std::string description;
};

/// The factory makes one object of the class, and hands that out again.
struct SingleInstanceAttribute
{
};

/// The trigger opens the console.
struct ShowTriggerAttribute
{
};

/// The reaction runs at this moment.
struct ReactionBinding
{
    EventType targetEventType = EventType::ConsoleBecameVisible;
};

/// The marks of a class, as the console reads them.
namespace TypeExtension {

std::optional<std::string> GetDisplayName(const TypeInfo& type);
bool HasDisplayName(const TypeInfo& type);
std::optional<std::string> GetDescription(const TypeInfo& type);
bool IsSingleInstance(const TypeInfo& type);
bool IsBoundToEvent(const TypeInfo& type, EventType eventType);

} // namespace TypeExtension

} // namespace Halberd::Pellam
