#include "server/Deployment.h"

#include "base/containers/OrderedMap.h"
#include "base/files/Files.h"
#include "base/object/Global.h"
#include "base/text/Encodings.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "engine/crypto/Crypto.h"
#include "engine/web/HttpMessages.h"
#include "engine/web/Url.h"
#include "game/bundles/BundleSettings.h"
#include "game/data/application/DeploymentSettings.h"
#include "server/routes/SupportRoutes.h"

#include <fmt/format.h>
#include <future>

namespace GameServer {
namespace {

namespace fs = std::filesystem;

/// The environment files' key pairs being made on threads of their own, by the profile folder whose deployment lacks
/// one. A pair of 2048 bits takes from a twentieth to a third of a second, which a launch spends on its other work.
struct EnvironmentKeysInTheMaking
{
    OrderedMap<std::string, std::shared_future<Crypto::KeyPair>> byFolder;
};

std::string FolderKey(const fs::path& profileFolder)
{
    return fs::absolute(profileFolder).lexically_normal().string();
}

void StartMakingEnvironmentKey(const fs::path& profileFolder)
{
    OrderedMap<std::string, std::shared_future<Crypto::KeyPair>>& pending =
        Global<EnvironmentKeysInTheMaking>().byFolder;
    const std::string folder = FolderKey(profileFolder);
    if (!pending.Find(folder)) {
        pending.Add(folder, std::async(std::launch::async, &Crypto::GenerateRsaKeyPair).share());
    }
}

/// The pair, or the pair to come, that the profile's deployment is to have.
std::shared_future<Crypto::KeyPair> PendingEnvironmentKey(const fs::path& profileFolder)
{
    StartMakingEnvironmentKey(profileFolder);
    return Global<EnvironmentKeysInTheMaking>().byFolder.At(FolderKey(profileFolder));
}

/// The profile's deployment has been given its pair, and another would be made for it only after a loss.
void ForgetEnvironmentKey(const fs::path& profileFolder)
{
    Global<EnvironmentKeysInTheMaking>().byFolder.Remove(FolderKey(profileFolder));
}

/// A new pair with an environment file signed by it.
struct SignedEnvironment
{
    Crypto::KeyPair keyPair;
    std::string signature;
};

/// Waits for the pair if it is still being made.
SignedEnvironment SignWithNewPair(const std::shared_future<Crypto::KeyPair>& pair, const std::string& text)
{
    const Crypto::KeyPair& keyPair = pair.get();
    return {.keyPair = keyPair, .signature = Crypto::SignRsa(keyPair.privateKey, text)};
}

constexpr size_t SIGNING_KEY_BYTES = 32;
constexpr size_t IDENTIFIER_BYTES = 16;

constexpr std::string_view ENVIRONMENT_FILE = "network.env";

/// The one address at which the chat service is served.
constexpr std::string_view CHAT_HOST = "127.0.0.1";

std::string NewIdentifier()
{
    return Hex::Encode(Crypto::RandomBytes(IDENTIFIER_BYTES));
}

std::string NewGuid()
{
    std::string guid = NewIdentifier();
    for (const size_t dash : {8, 13, 18, 23}) {
        guid.insert(dash, "-");
    }
    return guid;
}

void AddStoreKeys(Deployment::Settings& settings)
{
    const Crypto::KeyPair keyPair = Crypto::GenerateEcKeyPair();
    settings.storeReceiptPrivateKey = keyPair.privateKey;
    settings.storeReceiptPublicKey = keyPair.publicKey;
}

void AddChatCertificate(Deployment::Settings& settings)
{
    const Crypto::Certificate certificate = Crypto::GenerateSelfSignedCertificate(CHAT_HOST);
    settings.chatCertificate = certificate.certificate;
    settings.chatCertificateKey = certificate.privateKey;
}

/// All but the environment file's key pair, which is made on a thread of its own.
Deployment::Settings GenerateSettings()
{
    Deployment::Settings settings{
        .signingKey = Base64::Encode(Crypto::RandomBytes(SIGNING_KEY_BYTES)),
        .productId = "halberd",
        .appId = NewGuid(),
        .spaceId = NewGuid(),
        .supportId = NewIdentifier(),
        .attributionKey = NewIdentifier(),
        .chatTokenKey = Base64::Encode(Crypto::RandomBytes(SIGNING_KEY_BYTES)),
    };
    AddChatCertificate(settings);
    AddStoreKeys(settings);
    return settings;
}

/// "localhost:4711/supdesk" for the server at "http://127.0.0.1:4711/".
std::string SupportHost(std::string_view serverUrl)
{
    const Url url = Url::Parse(serverUrl);
    const std::string authority = url.authority.value_or("");
    const size_t port = authority.rfind(':');
    const std::string portText = port == std::string::npos ? std::string() : authority.substr(port);
    return "localhost" + portText + std::string(SupportRoutes::PREFIX.substr(0, SupportRoutes::PREFIX.size() - 1));
}

std::string EnvironmentText(std::string_view apiUrl)
{
    return fmt::format("server={}\nplatform=Android\ndebug=false\nbundleCategory={}\n", apiUrl,
                       BundleSettings::BUNDLE_CATEGORY_DEV);
}

/// `signature` is the text's, in raw bytes.
void WriteEnvironmentFile(const fs::path& folder, const std::string& text, const std::string& signature)
{
    const fs::path file = folder / ENVIRONMENT_FILE;
    const fs::path signatureFile = file.string() + ".signature";
    const std::string encoded = Base64::Encode(signature);

    // While the address stays, so does the file: whether it has been tampered with is for the game to find out.
    if (!exists(file) || Files::TryRead(signatureFile) != encoded) {
        Files::Write(file, text);
        Files::Write(signatureFile, encoded);
    }
}

} // namespace

void Deployment::Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field("signingKey", &Settings::signingKey);
    type.Field("environmentPrivateKey", &Settings::environmentPrivateKey);
    type.Field("environmentPublicKey", &Settings::environmentPublicKey);
    type.Field("productId", &Settings::productId);
    type.Field("appId", &Settings::appId);
    type.Field("spaceId", &Settings::spaceId);
    type.Field("supportId", &Settings::supportId);
    type.Field("attributionKey", &Settings::attributionKey);
    type.Field("chatTokenKey", &Settings::chatTokenKey);
    type.Field("chatCertificate", &Settings::chatCertificate);
    type.Field("chatPort", &Settings::chatPort);
    type.Field("chatCertificateKey", &Settings::chatCertificateKey);
    type.Field("storeReceiptPrivateKey", &Settings::storeReceiptPrivateKey);
    type.Field("storeReceiptPublicKey", &Settings::storeReceiptPublicKey);
}

Deployment::Deployment(const fs::path& profileFolder)
    : _profileFolder(profileFolder), _folder(profileFolder / "Deployment")
{
    CreateIfMissing(profileFolder);
    const fs::path file = _folder / "settings.json";
    try {
        JsonReader().Read(_settings, Json::Parse(Files::ReadText(file)));
        if (SigningKey().size() == SIGNING_KEY_BYTES && !_settings.chatTokenKey.empty() &&
            !_settings.chatCertificate.empty() && !_settings.storeReceiptPublicKey.empty()) {
            return;
        }
    } catch (const FormatError&) {
        // The parser's own message might quote a key.
    }
    throw FileError(file.string() + " is damaged. Remove it to have new keys made; no progress is lost.");
}

void Deployment::StartMakingKeys(const fs::path& profileFolder)
{
    // A new profile has no pair, which then begins before the other keys are made and written.
    if (!exists(profileFolder / "Deployment" / "settings.json")) {
        StartMakingEnvironmentKey(profileFolder);
    }
    if (!Deployment(profileFolder).HasEnvironmentKey()) {
        StartMakingEnvironmentKey(profileFolder);
    }
}

void Deployment::CreateIfMissing(const fs::path& profileFolder)
{
    const fs::path folder = profileFolder / "Deployment";
    const fs::path file = folder / "settings.json";
    if (exists(file)) {
        Files::MakePrivate(file);
        return CompleteIfOld(file);
    }
    create_directories(folder);
    permissions(folder, fs::perms::owner_all);
    Files::WriteAtomically(file, JsonWriter().Write(GenerateSettings()).ToIndentedText(), Files::Access::OWNER);
}

void Deployment::CompleteIfOld(const fs::path& file)
{
    Settings settings;
    try {
        JsonReader().Read(settings, Json::Parse(Files::ReadText(file)));
    } catch (const FormatError&) {
        return; // Opening it says what is wrong.
    }
    if (!settings.chatTokenKey.empty() && !settings.chatCertificate.empty() &&
        !settings.storeReceiptPublicKey.empty()) {
        return;
    }
    if (settings.chatTokenKey.empty()) {
        settings.chatTokenKey = Base64::Encode(Crypto::RandomBytes(SIGNING_KEY_BYTES));
    }
    if (settings.chatCertificate.empty()) {
        AddChatCertificate(settings);
    }
    if (settings.storeReceiptPublicKey.empty()) {
        AddStoreKeys(settings);
    }
    Files::WriteAtomically(file, JsonWriter().Write(settings).ToIndentedText(), Files::Access::OWNER);
}

void Deployment::KeepChatPort(int port)
{
    if (_settings.chatPort == port) {
        return;
    }
    _settings.chatPort = port;
    Save();
}

void Deployment::Save() const
{
    Files::WriteAtomically(_folder / "settings.json", JsonWriter().Write(_settings).ToIndentedText(),
                           Files::Access::OWNER);
}

std::string Deployment::SigningKey() const
{
    return Base64::Decode(_settings.signingKey);
}

std::string Deployment::ChatTokenKey() const
{
    return Base64::Decode(_settings.chatTokenKey);
}

Crypto::Certificate Deployment::ChatCertificate() const
{
    return {_settings.chatCertificate, _settings.chatCertificateKey};
}

void Deployment::ConfigureGame(std::string_view serverUrl) const
{
    const std::string apiUrl = Url::Resolve(serverUrl, "/api/");
    Global<DeploymentSettings>() = {
        .serverUrls = {{EnvironmentEnum::LOCAL, apiUrl}, {EnvironmentEnum::LIVE, apiUrl}},
        .environmentSwitcherUrl = Url::Resolve(serverUrl, "/"),
        .developmentServerHost = Url::Parse(serverUrl).Host(),
        .productId = _settings.productId,
        .signingKey = SigningKey(),
        .environmentFile = _folder / ENVIRONMENT_FILE,
        .environmentFileKey = _settings.environmentPublicKey,
        // The game puts its paths after these, from a slash on.
        .qorvservicesProductionUrl = Url::Resolve(serverUrl, "/services/production"),
        .qorvservicesTestUrl = Url::Resolve(serverUrl, "/services/test"),
        .appId = _settings.appId,
        .spaceId = _settings.spaceId,
        .supdeskUid = _settings.supportId,
        // The support service answers on this machine too, under another name than the terms pages', whose links
        // its page hands to the system browser.
        .supportScheme = "http://",
        .supdeskProductionHost = SupportHost(serverUrl),
        .supdeskDevelopmentHost = SupportHost(serverUrl),
        .supportSiteUrl = "http://" + SupportHost(serverUrl) + "/help",
        .accountLoginUrl = Url::Resolve(serverUrl, "/account/login?"),
        .accountLoginTestUrl = Url::Resolve(serverUrl, "/account-test/login?"),
        .termsHost = Url::Parse(serverUrl).Host(),
        .supportStaticContentUrl = "http://" + SupportHost(serverUrl) + "/static",
        .accountLoginMarkers = {"facebook.com/login", "account.sonyentertainmentnetwork.com/login", "login.live.com",
                                "id.twitch.tv/oauth2", "/account/login?"},
        .attributionDeveloperKey = _settings.attributionKey,
        .appStorePageUrl = Url::Resolve(serverUrl, "/pages/store"),
        .communityUrl = Url::Resolve(serverUrl, "/pages/community"),
        .termsOfUseUrl = Url::Resolve(serverUrl, "/pages/terms"),
        .eulaUrl = Url::Resolve(serverUrl, "/pages/eula"),
        .privacyPolicyUrl = Url::Resolve(serverUrl, "/pages/privacy"),
        .pushServiceUrl = Url::Resolve(serverUrl, "/push/v1/"),
        .platformServiceUrl = Url::Resolve(serverUrl, "/platform/v1/"),
        .attributionServiceUrl = Url::Resolve(serverUrl, "/attribution/v1/"),
        .collectorUrl = Url::Resolve(serverUrl, "/collector/"),
        .storeServiceUrl = Url::Resolve(serverUrl, "/store/v1/"),
    };

    // The chat service names this machine by its address, as a hosted one would name itself, and proves it with the
    // installation's own certificate rather than one that an authority signed.
    Global<HttpTrust>().loopbackCertificate = _settings.chatCertificate;

    const std::string text = EnvironmentText(apiUrl);
    if (HasEnvironmentKey()) {
        // The address is new at each start, and signing takes a while: it is done beside the start-up's other work,
        // and the file is written where the game first reads it.
        const std::shared_future<std::string> signature =
            std::async(std::launch::async, [key = _settings.environmentPrivateKey, text] {
                return Crypto::SignRsa(key, text);
            }).share();
        Global<DeploymentSettings>().signEnvironmentFile = [folder = _folder, text, signature] {
            WriteEnvironmentFile(folder, text, signature.get());
        };
        return;
    }
    // A first launch goes on while the key pair is made. A pair begun with the launch signs the file beside the
    // start-up too, as soon as it is there; the pair is kept and the file written where the game first reads it.
    std::shared_future<SignedEnvironment> signing;
    if (const auto* pair = Global<EnvironmentKeysInTheMaking>().byFolder.Find(FolderKey(_profileFolder))) {
        signing = std::async(std::launch::async, &SignWithNewPair, *pair, text).share();
    }
    Global<DeploymentSettings>().signEnvironmentFile = [profileFolder = _profileFolder, text, signing] {
        Deployment deployment(profileFolder);
        if (deployment.HasEnvironmentKey()) {
            WriteEnvironmentFile(deployment._folder, text,
                                 Crypto::SignRsa(deployment._settings.environmentPrivateKey, text));
        } else {
            const SignedEnvironment signedEnvironment =
                signing.valid() ? signing.get() : SignWithNewPair(PendingEnvironmentKey(profileFolder), text);
            ForgetEnvironmentKey(profileFolder);
            deployment._settings.environmentPrivateKey = signedEnvironment.keyPair.privateKey;
            deployment._settings.environmentPublicKey = signedEnvironment.keyPair.publicKey;
            deployment.Save();
            WriteEnvironmentFile(deployment._folder, text, signedEnvironment.signature);
        }
        Global<DeploymentSettings>().environmentFileKey = deployment._settings.environmentPublicKey;
    };
}

bool Deployment::HasEnvironmentKey() const
{
    return !_settings.environmentPrivateKey.empty() && !_settings.environmentPublicKey.empty();
}

} // namespace GameServer
