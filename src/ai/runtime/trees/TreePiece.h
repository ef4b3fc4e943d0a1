#pragma once

#include "ai/runtime/symbols/PerAgent.h"

namespace Quillon {

/// Where a node's warning goes: through the LiveLogger, or straight to the console.
enum class WarnOn
{
    LOGGER,
    CONSOLE
};

/// What nodes and decorators have in common: input that is gone fails the node, with a warning in fixed words.
///
///     const Ref<Agent> target = Parameter<Agent>(0);
///     if (!RequireValidParameter(0)) {
///         return;
///     }
class TreePiece : public IBehaviourDataProxy
{
    DECLARE_TYPE(TreePiece, IBehaviourDataProxy);

public:
    /// Fails the node for the current agent.
    virtual void Fail() = 0;
    virtual bool HasFailed() const = 0;

protected:
    // Each fails the node and warns.
    void FailInvalidAgent(WarnOn channel = WarnOn::LOGGER);
    void FailInvalidParameter(int index, WarnOn channel = WarnOn::LOGGER);
    void FailInvalidParameters(WarnOn channel = WarnOn::LOGGER);
    void FailAsInvalid(const std::string& subject, WarnOn channel = WarnOn::LOGGER);

    /// The warning alone, for a handler that does not run for the current agent.
    static void WarnInvalid(const std::string& subject, WarnOn channel = WarnOn::LOGGER);

    /// False, after FailInvalidAgent, when the current agent has lost its body.
    bool RequireValidAgent(WarnOn channel = WarnOn::LOGGER);

    /// To follow reads: false, after the warning, when they have failed the node.
    bool RequireValidParameter(int index, WarnOn channel = WarnOn::LOGGER);
    bool RequireValidParameters(WarnOn channel = WarnOn::LOGGER);

    /// The current agent's module. Empty, after FailInvalidAgent, when the agent has lost its body or has no T.
    template <class T>
    Ref<T> RequireModule(WarnOn channel = WarnOn::LOGGER)
    {
        Ref<T> module = IsCurrentAgentValid() ? CurrentAgent().GetModule<T>() : nullptr;
        if (!module) {
            FailInvalidAgent(channel);
        }
        return module;
    }

    bool IsCurrentAgentValid() const;

    /// The agent of an optional parameter, and otherwise the current agent.
    Ref<Agent> TargetOrSelf(int index) { return ParameterOr<Agent>(index, FindCurrentAgent()); }

    void CheckRead(SymbolType declaredType, Object* value) override;
    void OnMissingSymbol() override { Fail(); }
};

} // namespace Quillon
