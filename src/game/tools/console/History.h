#pragma once

#include "base/object/Object.h"
#include "base/signals/Signal.h"
#include "base/time/DateTime.h"
#include "base/types/Enum.h"
#include "base/types/Type.h"

#include <string>
#include <vector>

namespace Halberd::Pellam {

enum class HistoryRecordType
{
    Undefined = 0,
    /// A line that the user ran.
    Input = 1,
    /// What a command answered.
    Output = 2
};
ENUM_NAMES(HistoryRecordType, Undefined, Input, Output)

/// One entry of the console's log. Its text is kept line by line, empty lines included.
struct HistoryRecord
{
    static constexpr char LINE_DIVIDER = '\n';

    HistoryRecord() = default;
    HistoryRecord(HistoryRecordType type, std::string_view text);

    DateTime date;
    HistoryRecordType type = HistoryRecordType::Undefined;
    std::vector<std::string> text;
};

/// Everything the console has logged in this run, oldest first. Records are reached by negative index: -1 is the
/// newest.
class History final : public Object
{
    DECLARE_TYPE(History, Object);

public:
    static void Describe(TypeBuilder<History>& type);

    static constexpr int LatestIndex = -1;

    int EarliestIndex() const { return -static_cast<int>(_records.size()); }

    void PushRecord(HistoryRecord record);

    /// False, with an empty record, outside EarliestIndex to LatestIndex.
    bool TryGetRecord(int index, HistoryRecord& record) const;

    void Clear();

    Signal<> onUpdated;

private:
    std::vector<HistoryRecord> _records;
};

} // namespace Halberd::Pellam
