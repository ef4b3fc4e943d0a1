#pragma once

#include "base/containers/OrderedMap.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ContentTool {

/// A refusal of a check, and the cell of the compiled file that it concerns, which the check finds written in its
/// table.
struct DataFileProblem
{
    /// As the compiled file names it: "Tutorial_Action".
    std::string sheet;
    /// Counted from 0 among the sheet's rows.
    size_t row = 0;
    /// Empty when the row as a whole is at fault.
    std::string column;
    std::string reason;
};

/// What the check of the whole game asks of a compiled configuration file beyond its tables' own rules, such as that
/// the classes it names are the game's, as Global<DataFileChecks>(). The program that knows the classes adds them.
class DataFileChecks
{
public:
    /// Given the file's text, returns what it refuses.
    using Check = std::function<std::vector<DataFileProblem>(std::string_view text)>;

    /// `path` is that of the configuration file, without its extension: "JSON/Data/Tutorial_Info".
    void Add(const std::string& path, Check check) { _checks.Set(path, check); }

    const Base::OrderedMap<std::string, Check>& All() const { return _checks; }

private:
    Base::OrderedMap<std::string, Check> _checks;
};

} // namespace ContentTool
