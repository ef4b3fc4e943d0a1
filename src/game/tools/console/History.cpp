/*
 * Keeps the log in order of arrival and signals after each push or clear. Readers count back from
 * the newest record, so an index refers to another record once something is pushed.
 */
#include "game/tools/console/History.h"

#include "base/text/Strings.h"
#include "engine/loop/Time.h"
#include "game/tools/console/ConsoleMarks.h"

namespace Halberd::Pellam {

HistoryRecord::HistoryRecord(HistoryRecordType recordType, std::string_view recordText)
    : date(Time::LocalNow()), type(recordType), text(Strings::Split(recordText, LINE_DIVIDER))
{
}

void History::Describe(TypeBuilder<History>& type)
{
    type.Mark(SingleInstanceAttribute());
}

void History::PushRecord(HistoryRecord record)
{
    _records.push_back(std::move(record));
    onUpdated.Execute();
}

// With five records, -1 reads slot 4 and -5 slot 0. In an empty log EarliestIndex is 0, above
// LatestIndex, so every index is refused.
bool History::TryGetRecord(int index, HistoryRecord& record) const
{
    if (index < EarliestIndex() || index > LatestIndex) {
        record = {};
        return false;
    }
    record = _records[_records.size() + index];
    return true;
}

void History::Clear()
{
    _records.clear();
    onUpdated.Execute();
}

} // namespace Halberd::Pellam
