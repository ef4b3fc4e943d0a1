/*
 * Finds the environment file, checks its signature where the build calls for it, and parses it
 * into an ordered map. DefaultPath runs a pending signing step, so for a file still to be signed
 * it has to come before Load. Load verifies and parses the same string, read once.
 */
#include "game/net/deployment/EnvFileLoader.h"

#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Encodings.h"
#include "base/text/Strings.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Application.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/application/DeploymentSettings.h"

namespace Halberd {

std::filesystem::path EnvFileLoader::DefaultPath()
{
    DeploymentSettings& settings = Global<DeploymentSettings>();
    // The exchange empties the setting before the call, so a signing step runs at most once, even
    // when it throws.
    if (const std::function<void()> sign = std::exchange(settings.signEnvironmentFile, {})) {
        sign();
    }
    const std::filesystem::path& deployed = settings.environmentFile;
    return deployed.empty() ? Global<Application>().streamingAssetsFolder / "network.env" : deployed;
}

EnvFileLoader::Variables EnvFileLoader::Load(const std::filesystem::path& path)
{
    const std::string content = Files::ReadText(path);
    if (!Global<SharedSymbols>().IS_IN_EDITOR && !Global<Application>().isDevelopmentBuild) {
        VerifySignature(path, content);
    }

    Variables variables;
    for (const std::string_view line : Strings::SplitLines(content)) {
        const size_t separator = line.find('=');
        const std::string name(Strings::Trim(line.substr(0, separator)));
        // Without '=', substr(0, npos) takes the whole line as the name, so the separator is
        // tested as well.
        if (separator == std::string_view::npos || name.empty()) {
            continue;
        }
        if (const std::string value(Strings::Trim(line.substr(separator + 1))); !value.empty()) {
            variables.Set(name, value);
        } else {
            // An empty value takes back an earlier one: "A=1" followed by "A=" leaves no A.
            variables.Remove(name);
        }
    }
    return variables;
}

void EnvFileLoader::VerifySignature(const std::filesystem::path& path, std::string_view content)
{
    const std::string signature = Base64::Decode(Files::ReadText(path.string() + ".signature"));
    if (!Crypto::VerifyRsa(Global<DeploymentSettings>().environmentFileKey, content, signature)) {
        throw Crypto::CryptoError("Network env signature is not valid");
    }
    Console::Log("The signature is valid.");
}

} // namespace Halberd
