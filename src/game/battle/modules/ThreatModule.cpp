/*
 * Takes over the threat configuration at construction and, on disposal, lets go of the table, the
 * configuration, the highest agent and the signal's listeners.
 */
#include "game/battle/modules/ThreatModule.h"

#include "game/data/threat/Threat.h"
#include "game/data/threat/ThreatConfig.h"

namespace Halberd {

ThreatModule::ThreatModule(Ref<ThreatConfig> threatConfig) : _threatConfig(std::move(threatConfig)) {}

void ThreatModule::OnDispose()
{
    AbstractModule::OnDispose();
    threats.Clear();
    _threatConfig = nullptr;
    _highestThreatAgent.Reset();
    highestThreatAgentChanged.Dispose();
}

} // namespace Halberd
