#pragma once

#include "base/Namespaces.h"

#include <string>
#include <vector>

namespace Halberd {

/// A log record with everything spelled out, as the QA tools show it.
struct EditorLog
{
    std::string ToString() const;

    /// The record's first classifier.
    int actionType = 0;
    std::string sourceName;
    std::string sourceTeamName;
    std::string description;

    /// Empty for a record without a target.
    std::string targetName;
    std::string targetTeamName;
    float timestamp = 0;
    std::string csvFormat;
};

namespace LogParser {

/// Appends the records of a log file. One that cannot be read is logged and skipped.
void Parse(std::string_view json, std::vector<EditorLog>& logs);

} // namespace LogParser

} // namespace Halberd
