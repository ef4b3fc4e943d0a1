#pragma once

#include "base/log/Console.h"

/// The log lines about the loading of assets, which share a tag to search for.
namespace Vantor::AssetLoadingLogger {

inline constexpr const char* TAG = "[LOG_LOADING_ASSET] ";

inline void LogLoadingAsset(const std::string& message)
{
    Console::Log(TAG + message);
}

inline void LogWarningLoadingAsset(const std::string& message)
{
    Console::Warning(TAG + message);
}

inline void LogErrorLoadingAsset(const std::string& message)
{
    Console::Error(TAG + message);
}

} // namespace Vantor::AssetLoadingLogger
