#pragma once

#include "base/object/Global.h"

#include <string>
#include <utility>

namespace Testing {

/// Where objects that the framework creates by itself write down what was called, for a test to check the order.
class Journal
{
public:
    static void Note(std::string_view entry)
    {
        std::string& text = Base::Global<Journal>()._text;
        text.append(text.empty() ? "" : " ").append(entry);
    }

    /// The entries since the last call, with spaces between them.
    static std::string Take() { return std::exchange(Base::Global<Journal>()._text, {}); }

private:
    std::string _text;
};

} // namespace Testing
