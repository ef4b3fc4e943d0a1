#include "framework/commands/Command.h"

#include <fmt/format.h>

namespace Vantor {

bool AnyCommand::operator==(const AnyCommand& other) const
{
    if (_held == other._held) {
        return true;
    }
    if (!_held || !other._held || !_held->comparedAs || _held->comparedAs != other._held->comparedAs) {
        return false;
    }
    return _held->areEqual(*_held->command, *other._held->command);
}

size_t AnyCommand::GetHashCode() const
{
    // Few commands of one class wait at a time, so the class alone spreads them well enough.
    const bool comparesByValue = _held && _held->comparedAs;
    return comparesByValue ? std::hash<const TypeInfo*>()(_held->comparedAs) : std::hash<Ref<HeldBase>>()(_held);
}

Command& AnyCommand::Get(const TypeInfo& expected) const
{
    if (Type() != expected) {
        throw CastError(fmt::format("A {} is not a {}", Type().Name(), expected.Name()));
    }
    return *_held->command;
}

} // namespace Vantor
