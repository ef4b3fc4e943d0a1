#pragma once

#include "base/containers/OrderedMap.h"
#include "base/containers/OrderedSet.h"
#include "base/json/Json.h"
#include "content-tool/game/DataFileChecks.h"
#include "content-tool/source/ContentError.h"

#include <functional>

namespace ContentTool {

class SourceFile;

/// What the check of the whole game asks of the sound events that its tables and its code name: that a bank holds
/// each, as Global<SoundEventChecks>(). The program that knows the game's code says where its tables name events and
/// which events the code names.
class SoundEventChecks
{
public:
    /// A column of a sheet whose cells name events, without "event:/". An empty cell names none.
    struct Column
    {
        std::string sheet;
        std::string column;
        /// Whether the row's cell names an event rather than something else, such as a parameter; every row's does
        /// when it is empty.
        std::function<bool(const Base::Json& row)> namesEvent;
    };

    /// An event that code names, and the line that names it.
    struct Named
    {
        std::string event;
        SourceLocation where;
    };

    /// The folder of the compiled banks, as the game loads them: "AudioBanks/Mobile".
    std::string bankFolder;

    /// `path` is that of the configuration file without its extension: "JSON/Data/Arena_Info".
    void AddColumns(const std::string& path, std::vector<Column> columns) { _columns.Set(path, std::move(columns)); }
    void AddNamed(Named named) { _named.push_back(std::move(named)); }

    bool IsEmpty() const { return _columns.IsEmpty() && _named.empty(); }

    /// The events that the compiled banks of `bankFolder` hold, without "event:/".
    Base::OrderedSet<std::string> BankEvents(SourceFile& source) const;

    const Base::OrderedMap<std::string, std::vector<Column>>& Columns() const { return _columns; }
    const std::vector<Named>& AllNamed() const { return _named; }

    /// The cells of the compiled file `text` that name an event outside `events`.
    static std::vector<DataFileProblem> FindMissing(const std::vector<Column>& columns, std::string_view text,
                                                    const Base::OrderedSet<std::string>& events);

    static std::string Refusal(std::string_view event);

private:
    Base::OrderedMap<std::string, std::vector<Column>> _columns;
    std::vector<Named> _named;
};

} // namespace ContentTool
