/*
 * Checks how a POSIX locale name is split into a language and a country, and that the desktop host
 * refuses to open an address that is not a web address.
 */
#include "platform/device/DesktopDevice.h"

#include "base/log/Console.h"
#include "platform/device/DesktopHost.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DesktopDeviceTest, LocaleGivesLanguageAndCountry)
{
    using enum DeviceLanguage;
    // The encoding after "." and the modifier after "@" are ignored. For Chinese the country picks
    // the script: CN gives simplified, HK traditional, none plain Chinese. "C" counts as English,
    // and an unknown language still yields its country.
    const std::tuple<const char*, DeviceLanguage, const char*> cases[] = {
        {"fr_CA.UTF-8", French, "CA"},       {"de_DE@euro", German, "DE"}, {"zh_CN.UTF-8", ChineseSimplified, "CN"},
        {"zh_HK", ChineseTraditional, "HK"}, {"zh", Chinese, ""},          {"C.UTF-8", English, ""},
        {"fil_PH", Unknown, "PH"},
    };
    for (const auto& [locale, language, country] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
        EXPECT_EQ(CountryOfLocale(locale), country) << locale;
    }
}

TEST(DesktopDeviceTest, OnlyWebAddressesAreOpened)
{
    ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
    DesktopHost().OpenUrl("file:///no/such/program.desktop");
    EXPECT_EQ(console.Take("not a web address"), 1);
}

} // namespace
} // namespace Engine
