#pragma once

#include <string>

/// Which of the support service's environments the tickets go to.
namespace Halberd::SupdeskEnvironment {

inline constexpr char PROD_ENVIRONMENT_NAME[] = "PROD";
inline constexpr char DEV_EVIRONMENT_NAME[] = "DEV";

/// "DEV" when the game server is a development one, else "PROD". Decided once.
const std::string& Name();

} // namespace Halberd::SupdeskEnvironment
