#pragma once

namespace Testing {

/// One row of a table of names that a test sends the server: the name, and what it holds that matters, which a
/// failure names.
struct NameCase
{
    const char* name;
    const char* what;
};

} // namespace Testing
