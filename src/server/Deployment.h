#pragma once

#include "base/types/Type.h"
#include "engine/crypto/Crypto.h"
#include "server/Namespace.h"

#include <filesystem>

namespace GameServer {

/// The keys and identifiers of one installation, which its game and its server share. They are made on first use, and
/// kept in a folder of the profile that only its owner can open.
class Deployment
{
public:
    explicit Deployment(const std::filesystem::path& profileFolder);

    /// Makes the keys and identifiers that a profile lacks, as opening its deployment does, and starts making the
    /// environment file's key pair on a thread of its own, since that takes a while and a launch has other work to do
    /// meanwhile. The pair is waited for only where the environment file is first signed.
    static void StartMakingKeys(const std::filesystem::path& profileFolder);

    /// Raw bytes.
    std::string SigningKey() const;

    /// Raw bytes, which only the server reads: it works out the guild chat's access tokens.
    std::string ChatTokenKey() const;

    /// The game's space at the online services, whose moderation this server stands in for.
    const std::string& SpaceId() const { return _settings.spaceId; }
    const std::string& SupportId() const { return _settings.supportId; }
    const std::string& AppId() const { return _settings.appId; }

    /// PEM. The platform's store, which this server stands in for, signs its receipts with the private key, and the
    /// game's server checks them with the public one.
    const std::string& StoreSigningKey() const { return _settings.storeReceiptPrivateKey; }
    const std::string& StorePublicKey() const { return _settings.storeReceiptPublicKey; }

    /// The game's name on the maker's back end, whose profile service this server stands in for.
    const std::string& ProductId() const { return _settings.productId; }

    /// The chat service's own certificate, for 127.0.0.1 alone, with its private key.
    Crypto::Certificate ChatCertificate() const;

    /// The port that the chat service had at its last start, or 0 before the first.
    int ChatPort() const { return _settings.chatPort; }

    /// Keeps the chat service's port for the next start, so that a game that knows its address finds it again.
    void KeepChatPort(int port);

    /// Points this process's game at the server that has this address: fills Global<DeploymentSettings>() and has an
    /// environment file signed beside the start-up. The settings' signEnvironmentFile writes it, waiting for the
    /// signature, and until the profile has the file's key pair for the pair as well.
    void ConfigureGame(std::string_view serverUrl) const;

    /// The file, which may be edited to suit another server.
    struct Settings
    {
        static void Describe(TypeBuilder<Settings>& type);

        /// Base64.
        std::string signingKey;

        /// PEM, RSA of 2048 bits. Made beside the first launch's other work, so a file may lack them until the
        /// environment file is first signed.
        std::string environmentPrivateKey;
        std::string environmentPublicKey;

        std::string productId;
        std::string appId;
        std::string spaceId;
        std::string supportId;
        std::string attributionKey;

        /// Base64. A file from before the guild chat gets one at its next opening.
        std::string chatTokenKey;

        /// PEM. The chat service is served over TLS, with a certificate that the game trusts for this machine alone.
        /// A file from before gets them at its next opening.
        std::string chatCertificate;
        std::string chatCertificateKey;

        /// Of the chat service, kept by its first start.
        int chatPort = 0;

        /// PEM, on the P-256 curve. A file from before the store gets them at its next opening.
        std::string storeReceiptPrivateKey;
        std::string storeReceiptPublicKey;
    };

private:
    static void CreateIfMissing(const std::filesystem::path& profileFolder);
    static void CompleteIfOld(const std::filesystem::path& file);

    bool HasEnvironmentKey() const;
    void Save() const;

    std::filesystem::path _profileFolder;
    std::filesystem::path _folder;
    Settings _settings;
};

} // namespace GameServer
