/*
 * Turns a soldier's id into the name shown in battle logs, and wraps that name as a JSON member
 * under the agent or the target key.
 */
#include "game/helpers/logs/LogHelper.h"

#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/logs/JsonWriterHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

#include <fmt/format.h>

namespace Halberd::LogHelper {

std::string GetAgentName(uint32_t id, const AgentConfigs* configs)
{
    const Ref<SoldierConfig> config = configs ? configs->GetOr(id, nullptr) : nullptr;
    if (!config) {
        return {};
    }

    // The id tells grunts apart: a grunt named "Rifle" with id 7 becomes "Rifle(7)".
    const bool isGrunt = config->factionId == SoldierConfigHelper::GRUNT_FACTION;
    return isGrunt ? fmt::format("{}({})", config->EditorName(), id) : config->EditorName();
}

std::string SerializeAgent(uint32_t id, bool isSource, const AgentConfigs* configs)
{
    std::string line;
    JsonWriterHelper::CreateLine(isSource ? AGENT_NAME : TARGET_NAME, GetAgentName(id, configs), line);
    return line;
}

} // namespace Halberd::LogHelper
