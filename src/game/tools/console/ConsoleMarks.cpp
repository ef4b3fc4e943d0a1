/*
 * Reads the marks off a class's type info, so that callers need no object of the class. A missing
 * mark is an ordinary answer: null for the texts, false for the questions.
 */
#include "game/tools/console/ConsoleMarks.h"

namespace Halberd::Pellam::TypeExtension {

std::optional<std::string> GetDisplayName(const TypeInfo& type)
{
    const DisplayName* mark = type.FindOwnMark<DisplayName>();
    return mark ? std::optional(mark->name) : std::nullopt;
}

bool HasDisplayName(const TypeInfo& type)
{
    return type.FindOwnMark<DisplayName>() != nullptr;
}

std::optional<std::string> GetDescription(const TypeInfo& type)
{
    const DisplayName* mark = type.FindOwnMark<DisplayName>();
    return mark ? std::optional(mark->description) : std::nullopt;
}

bool IsSingleInstance(const TypeInfo& type)
{
    return type.FindMark<SingleInstanceAttribute>() != nullptr;
}

// A class without a ReactionBinding is bound to no event. The default event in that struct applies
// once the mark is there, not in its absence.
bool IsBoundToEvent(const TypeInfo& type, EventType eventType)
{
    const ReactionBinding* binding = type.FindMark<ReactionBinding>();
    return binding && binding->targetEventType == eventType;
}

} // namespace Halberd::Pellam::TypeExtension
