/*
 * Gathers what the game tells about the computer it runs on, and decides where a player's profile
 * lives and which process may use it. The description is read afresh at each call from the
 * kernel's files, the system's calls and the environment, with a stand-by value where a file is
 * missing or blank. Language and country are both cut from the same locale name. For a profile,
 * the folder is chosen or checked first, and the lock file in it is then taken for one use, game
 * or server.
 */
#include "platform/device/DesktopDevice.h"

#include "base/Error.h"
#include "base/text/Encodings.h"
#include "base/text/Strings.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Engine {
namespace {

using enum DeviceLanguage;

// Matched exactly, case included, against the part of a locale before its country. "C" and "POSIX"
// are the system's names for no particular language. The plain "zh" is reached only when the
// locale names no country.
constexpr std::pair<std::string_view, DeviceLanguage> LANGUAGES_BY_CODE[] = {
    {"af", Afrikaans}, {"ar", Arabic},     {"be", Belarusian}, {"bg", Bulgarian},     {"bs", SerboCroatian},
    {"C", English},    {"ca", Catalan},    {"cs", Czech},      {"da", Danish},        {"de", German},
    {"el", Greek},     {"en", English},    {"es", Spanish},    {"et", Estonian},      {"eu", Basque},
    {"fi", Finnish},   {"fo", Faroese},    {"fr", French},     {"he", Hebrew},        {"hr", SerboCroatian},
    {"hu", Hungarian}, {"id", Indonesian}, {"is", Icelandic},  {"it", Italian},       {"ja", Japanese},
    {"ko", Korean},    {"lt", Lithuanian}, {"lv", Latvian},    {"nb", Norwegian},     {"nl", Dutch},
    {"nn", Norwegian}, {"pl", Polish},     {"POSIX", English}, {"pt", Portuguese},    {"ro", Romanian},
    {"ru", Russian},   {"sk", Slovak},     {"sl", Slovenian},  {"sr", SerboCroatian}, {"sv", Swedish},
    {"th", Thai},      {"tr", Turkish},    {"uk", Ukrainian},  {"vi", Vietnamese},    {"zh", Chinese},
};

// An unset variable and an empty one look the same to callers; a null pointer may not go into a
// string.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string CurrentLocale()
{
    // From the strongest to the weakest, as POSIX ranks them for messages. An empty one counts as
    // unset: with LC_ALL empty and LANG "de_DE.UTF-8", the latter is returned.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Environment(name); !locale.empty()) {
            return locale;
        }
    }
    return "C";
}

/// The kernel's files differ from machine to machine, so a missing one is no error.
std::string FirstLineOr(const char* path, std::string fallback)
{
    std::string line;
    // A file that does not open leaves the line empty, so it takes the same way to the fallback as
    // a blank one.
    std::getline(std::ifstream(path), line);
    return Strings::IsBlank(line) ? fallback : Strings::Trim(line);
}

/// The machine's own id is meant to stay private, so servers get a hash of it that is of use to this game alone.
std::string UniqueId(const utsname& system)
{
    constexpr size_t ID_BYTES = 16;
    // Any change to this prefix changes the id of every machine. Without a machine id the host's
    // name is hashed, so the id then follows a renaming.
    const std::string text = "halberd:" + FirstLineOr("/etc/machine-id", system.nodename);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    // The first 16 of the digest's 32 bytes, written as 32 hexadecimal digits.
    return Hex::Encode({reinterpret_cast<const char*>(digest), ID_BYTES});
}

} // namespace

DeviceInfo ReadDesktopDevice()
{
    constexpr long MEGABYTE = 1024 * 1024;
    // Zeroed, so that the names read as empty text should the call fail.
    utsname system = {};
    uname(&system);

    DeviceInfo device;
    device.model = FirstLineOr("/sys/devices/virtual/dmi/id/product_name", "PC");
    device.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    device.uniqueId = UniqueId(system);
    // Multiplied before it is divided, as a page is smaller than a megabyte: 4194304 pages of 4096
    // bytes give 16384. Only the quotient is narrowed to an int.
    device.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / MEGABYTE);
    device.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    // The fallback imitates the kernel's own notation: 8 processors give "0-7".
    device.onlineCores = FirstLineOr("/sys/devices/system/cpu/online", fmt::format("0-{}", device.processorCount - 1));
    device.language = LanguageOfLocale(CurrentLocale());
    device.country = CountryOfLocale(CurrentLocale());
    return device;
}

DeviceLanguage LanguageOfLocale(std::string_view locale)
{
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    const std::string country = CountryOfLocale(locale);
    // The script follows from the country: "zh_TW.UTF-8" gives traditional and "zh_SG" simplified.
    // This must come before the table, which would answer plain Chinese for both.
    if (code == "zh" && !country.empty()) {
        return country == "CN" || country == "SG" ? ChineseSimplified : ChineseTraditional;
    }
    for (const auto& [listedCode, language] : LANGUAGES_BY_CODE) {
        if (listedCode == code) {
            return language;
        }
    }
    return Unknown;
}

std::string CountryOfLocale(std::string_view locale)
{
    // The encoding and the variant are cut off before the split: "zh_TW.UTF-8" becomes "zh" and
    // "TW". A name without a country, such as "C", has one part and gives an empty text.
    const std::vector<std::string> parts = Strings::Split(locale.substr(0, locale.find_first_of(".@")), '_');
    return parts.size() > 1 ? parts[1] : "";
}

std::filesystem::path DefaultProfileFolder()
{
    // An unset variable makes an empty path, which is not absolute, so it is passed over just as a
    // relative one is.
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "halberd";
    }
    if (const std::filesystem::path home = Environment("HOME"); home.is_absolute()) {
        return home / ".local/share/halberd";
    }
    throw FileError("There is no home folder to keep the profile in; name one with --profile");
}

std::string CheckProfileFolder(const std::string& folder)
{
    std::error_code error;
    // With an error code these calls do not throw; a path that cannot be examined counts as one
    // that does not exist, and passes.
    if (!std::filesystem::exists(folder, error) || std::filesystem::is_directory(folder, error)) {
        return {};
    }
    return fmt::format("{} is a file, not a folder", folder);
}

std::filesystem::path ProfileLockFile(const std::filesystem::path& profileFolder, ProfileUse use)
{
    // Two names, so that a game and a server can each hold the same profile at once.
    return profileFolder / (use == ProfileUse::GAME ? "game.lock" : "server.lock");
}

FileLock HoldProfile(const std::filesystem::path& profileFolder, ProfileUse use)
{
    if (std::optional<FileLock> lock = FileLock::TryTake(ProfileLockFile(profileFolder, use))) {
        return std::move(*lock);
    }
    if (use == ProfileUse::GAME) {
        throw InvalidOperationError(fmt::format("The profile {} is in use by another game; close that one first, or "
                                                "give this one another folder with --profile",
                                                profileFolder.string()));
    }
    throw InvalidOperationError(
        fmt::format("The profile {} is in use by another game server, which keeps its players "
                    "there; stop that one first, or give this one another folder with --profile",
                    profileFolder.string()));
}

std::filesystem::path InstalledContentFolder()
{
    // The link leads to the running program whatever the working folder: "/opt/halberd/bin/game"
    // gives "/opt/halberd/content". Throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

} // namespace Engine
