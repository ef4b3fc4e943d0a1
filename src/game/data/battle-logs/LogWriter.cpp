/*
 * Turns the filed records into one JSON text. Serialize first gathers the soldiers' configurations
 * from all the data, then passes them along as it writes the records in the order of their
 * arrival.
 */
#include "game/data/battle-logs/LogWriter.h"

#include "game/data/battle-logs/BattleLogs.h"

#include <fmt/format.h>

namespace Halberd::LogWriter {

std::string Serialize(const DataClassifier<IEntry>& data)
{
    const LogHelper::AgentConfigs configs = ConfigsFromData(data);
    std::vector<std::string> logs;
    for (const Ref<IEntry>& entry : data.All()) {
        // Skipped entries are dropped before any comma is placed. Of three entries with one
        // configuration among them, two texts remain, and only the first gets a comma.
        if (std::string log = SerializeLog(*entry, configs); !log.empty()) {
            logs.push_back(std::move(log));
        }
    }

    std::string text = "{\n";
    text += fmt::format("\"{}\" : [\n", LogHelper::ROOT);
    for (size_t index = 0; index < logs.size(); ++index) {
        text += logs[index];
        text += index + 1 < logs.size() ? ",\n" : "\n";
    }
    text += "]}\n";
    return text;
}

std::string SerializeLog(const IEntry& entry, const LogHelper::AgentConfigs& configs)
{
    const auto* log = Cast<AbstractLog>(&entry);
    // The tests run in this order because classifiers[0] may be read only from a record with at
    // least one classifier.
    if (!log || log->classifiers.empty() || log->classifiers[0] == LoggerClassifierMask::SOLDIER_CONFIG) {
        return {};
    }
    return "{\n" + log->ToJson(configs) + "\n}";
}

LogHelper::AgentConfigs ConfigsFromData(const DataClassifier<IEntry>& data)
{
    LogHelper::AgentConfigs configs;
    for (const Ref<IEntry>& entry : data.ClassedData(LoggerClassifierMask::SOLDIER_CONFIG)) {
        const auto* log = Cast<SoldierConfigLog>(entry);
        if (log && log->config && !configs.Contains(log->sourceId)) {
            configs.Add(log->sourceId, log->config);
        }
    }
    return configs;
}

} // namespace Halberd::LogWriter
