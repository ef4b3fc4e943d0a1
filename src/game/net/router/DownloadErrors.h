#pragma once

#include "game/net/router/NetworkErrors.h"

namespace Vantor {

/// The keys of the user data that a failed bundle download adds to those of ProtocolErrorKeys.
namespace DownloadingProtocolErrorKeys {
inline constexpr const char* STRING_NAME = "Vantor.Core.AssetBundles.DownloadingProtocolErrorKeys:STRING_NAME";
inline constexpr const char* STRING_ERROR = "Vantor.Core.AssetBundles.DownloadingProtocolErrorKeys:STRING_ERROR";
} // namespace DownloadingProtocolErrorKeys

/// The disc is too full to go on.
class LowDiscSpaceErrorEventArgs final : public ProtocolErrorEventArgs
{
    DECLARE_TYPE(LowDiscSpaceErrorEventArgs, ProtocolErrorEventArgs);
};

class AssetBundleDownloadingCanceledArgs final : public ProtocolErrorEventArgs
{
    DECLARE_TYPE(AssetBundleDownloadingCanceledArgs, ProtocolErrorEventArgs);
};

} // namespace Vantor
