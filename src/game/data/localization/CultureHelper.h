#pragma once

#include "game/data/localization/CultureInfoEx.h"

#include <array>

/// The cultures that the game supports.
namespace Halberd::CultureHelper {

/// The preference that holds the name of the chosen DeviceLanguage.
inline constexpr char PLAYER_PREF_KEY[] = "SelectedLanguage";

inline constexpr CultureInfoEx FR_FR{"fr-FR", DeviceLanguage::French, "Français"};
inline constexpr CultureInfoEx EN_US{"en-US", DeviceLanguage::English, "English"};
inline constexpr CultureInfoEx ES_ES{"es-ES", DeviceLanguage::Spanish, "Español"};
inline constexpr CultureInfoEx ZH_TW{"zh-TW", DeviceLanguage::ChineseTraditional, "繁體中文"};
inline constexpr CultureInfoEx DE_DE{"de-DE", DeviceLanguage::German, "Deutsch"};
inline constexpr CultureInfoEx IT_IT{"it-IT", DeviceLanguage::Italian, "Italiano"};
inline constexpr CultureInfoEx PT_BR{"pt-BR", DeviceLanguage::Portuguese, "Português"};
inline constexpr CultureInfoEx JA_JP{"ja-JP", DeviceLanguage::Japanese, "日本語"};
inline constexpr CultureInfoEx KO_KR{"ko-KR", DeviceLanguage::Korean, "한국어"};
inline constexpr CultureInfoEx ZH_CN{"zh-CN", DeviceLanguage::ChineseSimplified, "简体中文"};
inline constexpr CultureInfoEx RU_RU{"ru-RU", DeviceLanguage::Russian, "Русский"};

/// Shows the writers' source texts. No language selects it.
inline constexpr CultureInfoEx DEVELOPMENT{"fa-UX", DeviceLanguage::Unknown, "Development", "UX"};
inline constexpr const CultureInfoEx& DEFAULT = EN_US;

/// In the order of the language menu.
inline constexpr std::array AllCultures{FR_FR, EN_US, ES_ES, ZH_TW, DE_DE, IT_IT, PT_BR, JA_JP, KO_KR, ZH_CN, RU_RU};

// Both give DEFAULT when no culture matches exactly.
const CultureInfoEx& GetCultureByLanguage(DeviceLanguage language);
const CultureInfoEx& GetCultureByName(std::string_view name);

/// How the culture writes a date with its time in short, as DateTime::Format takes it: "dd.MM.yyyy HH:mm" in German.
std::string ShortDateTimePattern(const CultureInfoEx& culture);

/// The same for a date alone, "dd.MM.yyyy", and for a time with its seconds, "HH:mm:ss".
std::string_view ShortDatePattern(const CultureInfoEx& culture);
std::string_view LongTimePattern(const CultureInfoEx& culture);

/// How the culture writes a number's decimal point and parts its thousands: "," and a no-break space in French.
std::string_view DecimalSeparator(const CultureInfoEx& culture);
std::string_view GroupSeparator(const CultureInfoEx& culture);

} // namespace Halberd::CultureHelper
