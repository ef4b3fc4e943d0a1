#pragma once

#include "base/types/Type.h"

#include <vector>

namespace Quillon {
class Agent;
}

namespace Halberd {

class CommandConfig;
class CommandParameterConfig;

/// The values that the tester picked for one parameter of a battle command.
class AbstractCommandParameter : public Object
{
    DECLARE_TYPE(AbstractCommandParameter, Object);

public:
    explicit AbstractCommandParameter(Ref<CommandParameterConfig> parameterConfig) : config(std::move(parameterConfig))
    {
    }

    Ref<CommandParameterConfig> config;

    /// Tells the kind of value held: the id of its short type name.
    int targetHashCode = 0;
};

/// The id by which the parameter views and the processors tell each kind of value.
template <class T>
int CommandParameterHash();

template <>
int CommandParameterHash<bool>();
template <>
int CommandParameterHash<int>();
template <>
int CommandParameterHash<float>();
template <>
int CommandParameterHash<Ref<Quillon::Agent>>();

/// Picked values of one kind: flags, integers (an enumeration's values by position), floats or agents.
template <class T>
class GenericCommandParameter final : public AbstractCommandParameter
{
    DECLARE_TYPE(GenericCommandParameter, AbstractCommandParameter);

public:
    explicit GenericCommandParameter(Ref<CommandParameterConfig> parameterConfig)
        : AbstractCommandParameter(std::move(parameterConfig))
    {
        targetHashCode = CommandParameterHash<T>();
    }

    std::vector<T> targets;
};

// Apart from the core framework's commands, this is a command of the QA tool's battle command panel.
namespace Debug {

/// A battle command being built, parameter after parameter, or ready to run.
class Command final : public Object
{
    DECLARE_TYPE(Command, Object);

public:
    /// One empty parameter slot for each that the configuration lists.
    explicit Command(Ref<CommandConfig> commandConfig);

    Ref<CommandConfig> config;
    std::vector<Ref<AbstractCommandParameter>> parameters;
};

} // namespace Debug

} // namespace Halberd
