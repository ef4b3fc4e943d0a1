/*
 * Fails a tree piece whose agent or parameters are unusable, and warns on the chosen channel.
 * CheckRead fails the piece when a value does not fit its declared type; the RequireValid methods
 * for parameters then look only at HasFailed, so they belong after the reads.
 */
#include "ai/runtime/trees/TreePiece.h"

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"

namespace Quillon {

namespace {

bool IsUsable(SymbolType declaredType, Object* value)
{
    // An agent needs a body and a smart object needs an actor, while a set only has to be of the
    // right type and may be empty. Other declared types accept even null.
    switch (declaredType) {
    case SymbolType::AGENT: {
        const auto* agent = Cast<Agent>(value);
        return agent && agent->HasBody();
    }
    case SymbolType::AGENT_SET:
        return Cast<AgentSet>(value) != nullptr;
    case SymbolType::SMART_OBJECT: {
        const auto* smartObject = Cast<SmartObject>(value);
        return smartObject && smartObject->actor;
    }
    default:
        return true;
    }
}

} // namespace

void TreePiece::FailInvalidAgent(WarnOn channel)
{
    FailAsInvalid(TypeName() + " current agent", channel);
}

void TreePiece::FailInvalidParameter(int index, WarnOn channel)
{
    // The name is left empty for an index without a parameter, so the warning can still be
    // written.
    const std::string name = ParametersExist(index) ? GetParametersSymbol(index).name : "";
    FailAsInvalid(TypeName() + " param " + name, channel);
}

void TreePiece::FailInvalidParameters(WarnOn channel)
{
    FailAsInvalid("One of " + TypeName() + " params", channel);
}

bool TreePiece::RequireValidAgent(WarnOn channel)
{
    if (IsCurrentAgentValid()) {
        return true;
    }
    FailInvalidAgent(channel);
    return false;
}

// The index serves only to name the parameter in the warning. An earlier failure of the piece
// would be reported under that name too, so call this straight after reading the parameter.
bool TreePiece::RequireValidParameter(int index, WarnOn channel)
{
    if (!HasFailed()) {
        return true;
    }
    FailInvalidParameter(index, channel);
    return false;
}

bool TreePiece::RequireValidParameters(WarnOn channel)
{
    if (!HasFailed()) {
        return true;
    }
    FailInvalidParameters(channel);
    return false;
}

// Looks at the agent directly, not at HasFailed, so it can be asked before any parameter is read.
bool TreePiece::IsCurrentAgentValid() const
{
    const Agent* agent = FindCurrentAgent();
    return agent && agent->HasBody();
}

void TreePiece::CheckRead(SymbolType declaredType, Object* value)
{
    if (!IsUsable(declaredType, value)) {
        Fail();
    }
}

void TreePiece::FailAsInvalid(const std::string& subject, WarnOn channel)
{
    Fail();
    WarnInvalid(subject, channel);
}

void TreePiece::WarnInvalid(const std::string& subject, WarnOn channel)
{
    const std::string warning = subject + " was deemed invalid therefore the bt has failed.";
    if (channel == WarnOn::LOGGER) {
        LiveLogger::LogWarning(warning);
    } else {
        Console::Warning(warning);
    }
}

} // namespace Quillon
