#pragma once

/// The pages that screens open in the browser. Set them for each deployment.
namespace Halberd::URLHelper {

inline constexpr char EXTERNAL_URL_COMMUNITY_CHAT[] = "https://halberd.example/community";
inline constexpr char EXTERNAL_URL_GOOGLE_STORE[] = "https://halberd.example/store";
inline constexpr char EXTERNAL_URL_APP_STORE[] = "https://halberd.example/store/ios";
inline constexpr char EULA_URL[] = "https://halberd.example/legal/eula";
inline constexpr char PRIVACY_POLICY_URL[] = "https://halberd.example/legal/privacy";
inline constexpr char TERMS_OF_USE_URL[] = "https://halberd.example/legal/terms";

/// Followed by the suffix and the player's identifier.
inline constexpr char EXTERNAL_URL_SURVEY[] = "https://halberd.example/survey";
inline constexpr char EXTERNAL_URL_SURVEY_SUFFIX[] = "?UID=";

} // namespace Halberd::URLHelper
