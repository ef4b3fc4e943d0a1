#pragma once

#include "game/data/battle-logs/DataClassifier.h"
#include "game/data/battle-logs/EditorLog.h"
#include "game/data/battle-logs/LoggerClassifierMask.h"
#include "game/helpers/logs/LogHelper.h"

namespace Halberd {

/// Something that happened to an agent during a battle. The recap and some tree nodes read these records, and the QA
/// tools write them to files.
class AbstractLog : public IEntry
{
    DECLARE_TYPE(AbstractLog, IEntry);

public:
    using Configs = LogHelper::AgentConfigs;

    /// The record is Blue's if the classifiers say so, and otherwise Red's.
    AbstractLog(std::vector<int> logClassifiers, uint32_t source);

    virtual std::string Description() const = 0;

    std::string ToString() const override;
    std::string ToCSV(const Configs& configs) const;

    /// The members of an object. The last one ends with a comma too.
    virtual std::string ToJson(const Configs& configs) const;
    virtual EditorLog ToEditorLog(const Configs& configs) const;

    /// Seconds of battle time.
    const float timestamp;

    /// From 1, over all kinds.
    const uint32_t id;
    const uint32_t sourceId;
    const std::string teamName;

protected:
    /// What the kind adds to the four common columns.
    virtual std::vector<std::string> CsvFields() const { return {}; }
};

/// A record that involves an agent of the other team.
class AbstractLogWithTarget : public AbstractLog
{
    DECLARE_TYPE(AbstractLogWithTarget, AbstractLog);

public:
    AbstractLogWithTarget(std::vector<int> logClassifiers, uint32_t source, uint32_t target);

    std::string ToString() const override;
    std::string ToJson(const Configs& configs) const override;
    EditorLog ToEditorLog(const Configs& configs) const override;

    const uint32_t targetId;
    const std::string opposeTeamName;
};

} // namespace Halberd
