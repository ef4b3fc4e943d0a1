#pragma once

#include <string>

/// Which of the support service's environments the tickets go to.
namespace Halberd::SupdeskEnvironment {

/// "DEV" when the game server is a development one, else "PROD". Decided once.
const std::string& Name();

} // namespace Halberd::SupdeskEnvironment
