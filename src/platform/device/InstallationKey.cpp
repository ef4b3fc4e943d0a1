#include "platform/device/InstallationKey.h"

#include "base/files/Files.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"

namespace Engine {
namespace {

constexpr size_t KEY_BYTES = 16;

} // namespace

std::string ReadInstallationKey(const std::filesystem::path& file)
{
    // The key proves the installation to the outside services, so an older file that every user could read is made
    // the owner's alone.
    Files::MakePrivate(file);
    if (std::optional<std::string> key = Files::TryRead(file)) {
        return *key;
    }
    std::string key = Hex::Encode(Crypto::RandomBytes(KEY_BYTES));
    create_directories(file.parent_path());
    Files::WriteAtomically(file, key, Files::Access::OWNER);
    return key;
}

} // namespace Engine
