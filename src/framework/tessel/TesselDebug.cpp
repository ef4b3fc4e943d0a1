#include "framework/tessel/TesselDebug.h"

#include <ostream>

namespace Tessel {

TesselDebug::~TesselDebug() = default;

void TesselDebug::Dispose()
{
    _isDisposed = true;
    // Destroying the writer flushes and closes its file.
    logWriter.reset();
}

} // namespace Tessel
