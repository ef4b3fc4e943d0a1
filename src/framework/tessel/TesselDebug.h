#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace Tessel {

/// The framework's debug switches, as Global<TesselDebug>(). The game reads none of them: they are for a developer who
/// follows the framework's own lines. The application's quit disposes of them, which closes the log file.
class TesselDebug final
{
public:
    /// Every level at once.
    static constexpr uint32_t ALL = 0xFFFFFFFF;

    ~TesselDebug();

    /// Closes the log file, if one is open, and drops it. Harmless when repeated.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

    /// The levels of the framework's debug lines to keep, one bit each: 0 keeps none, and ALL every one.
    uint32_t debugLevel = 0;
    bool hideConsoleOutput = false;
    bool hideLogOutput = false;

    /// The lines written so far.
    int lineCount = 0;

    /// Where the lines go besides the console. None is open unless a developer opens one.
    std::unique_ptr<std::ostream> logWriter;

private:
    bool _isDisposed = false;
};

} // namespace Tessel
