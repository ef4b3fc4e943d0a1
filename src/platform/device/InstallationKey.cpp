#include "platform/device/InstallationKey.h"

#include "base/files/Files.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

constexpr size_t KEY_BYTES = 16;

/// What a stop of the machine before the file reached the disc leaves, an empty or shortened file, is no key.
bool IsKey(std::string_view text)
{
    const auto isDigit = [](char letter) { return std::isxdigit(static_cast<unsigned char>(letter)) != 0; };
    return text.size() == 2 * KEY_BYTES && std::ranges::all_of(text, isDigit);
}

} // namespace

std::string ReadInstallationKey(const std::filesystem::path& file)
{
    // The key proves the installation to the outside services, so an older file that every user could read is made
    // the owner's alone.
    Files::MakePrivate(file);
    if (std::optional<std::string> key = Files::TryRead(file); key && IsKey(*key)) {
        return *key;
    }
    // Written without a flush to the disc, which held up the first launch: a file that did not reach it whole is
    // refused above, and the installation gets a new key, as if the file had never been written.
    std::string key = Hex::Encode(Crypto::RandomBytes(KEY_BYTES));
    Files::Write(file, key, Files::Access::OWNER);
    return key;
}

} // namespace Engine
