#pragma once

/// The survey that the hub opens in the browser. The other pages are the installation's, in DeploymentSettings.
namespace Halberd::URLHelper {

/// Followed by the suffix and the player's identifier.
inline constexpr char EXTERNAL_URL_SURVEY[] = "https://halberd.example/survey";
inline constexpr char EXTERNAL_URL_SURVEY_SUFFIX[] = "?UID=";

} // namespace Halberd::URLHelper
