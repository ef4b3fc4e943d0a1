#pragma once

#include "base/Namespaces.h"

#include <exception>
#include <string_view>

/// The game's logger. It writes to the console, or, against the production servers, only to the crash reporter.
/// Any thread may log, and logging never throws.
namespace Base::LiveLogger {

void Log(std::string_view toLog);
void LogWarning(std::string_view toLog);
void LogError(std::string_view toLog);
void LogError(std::string_view toLog, const std::exception& exception);

/// True when the server environment is the production one.
bool IsLive();

/// Main thread only.
void SetLive(bool isLive);

} // namespace Base::LiveLogger
