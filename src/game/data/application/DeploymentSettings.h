#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/application/EnvironmentEnum.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace Halberd {

/// The addresses and keys of one installation, as Global<DeploymentSettings>(). None has a value in the sources, and
/// no key is ever logged.
struct DeploymentSettings
{
    /// An address ends in "/api/". An environment that is not listed shares the live server's.
    std::string ServerUrl(EnvironmentEnum environment) const
    {
        return serverUrls.GetOr(environment, serverUrls.GetOr(EnvironmentEnum::LIVE, {}));
    }

    OrderedMap<EnvironmentEnum, std::string> serverUrls;
    std::string environmentSwitcherUrl;

    /// Where the console's "server" cheat points the game: the development machine, which serves a port for each
    /// build, and the domain under which the hosted servers are named ("qc", "staging", "live").
    std::string developmentServerHost;
    std::string environmentsDomain;

    /// The game's name on the maker's back end.
    std::string productId;

    /// The 32 bytes with which activities are signed. The server holds the same.
    std::string signingKey;

    /// Where "network.env" is, unless it ships in the streaming assets.
    std::filesystem::path environmentFile;

    /// The public key, as PEM text, that verifies the environment file.
    std::string environmentFileKey;

    /// Set while the environment file is still to come, its signature (on a first launch its key pair too) being made
    /// beside the start-up: whoever reads the file first calls it, and it waits for them if need be.
    std::function<void()> signEnvironmentFile;

    /// The online services, in production and for acceptance tests.
    std::string qorvservicesProductionUrl;
    std::string qorvservicesTestUrl;

    /// The two GUIDs under which the online services know the game.
    std::string appId;
    std::string spaceId;

    /// The game's identifier in the iOS app store.
    std::string appStoreId;

    /// The game's identifier at the support-ticket service.
    std::string supdeskUid;

    /// The support-ticket service. Its hosts may carry a path; the game puts supportScheme in front of them, which
    /// a deployment whose service serves this machine only may make plain HTTP.
    std::string supportScheme = "https://";
    std::string supdeskProductionHost;
    std::string supdeskDevelopmentHost;
    /// The public support site, shown when the player cannot be named.
    std::string supportSiteUrl;
    /// The maker's account-login page on its production and acceptance-test hosts, each ending in "/login?".
    std::string accountLoginUrl;
    std::string accountLoginTestUrl;
    /// The host of the terms and policies pages, whose links the support page opens in the system browser.
    std::string termsHost;
    /// Where the bar that the support page draws on login pages finds its two buttons.
    std::string supportStaticContentUrl;
    /// What the addresses of the account-login pages that the support page may show contain: the Facebook, the
    /// PlayStation Network, the Microsoft account, the streaming platform's and the maker's own logins.
    std::vector<std::string> accountLoginMarkers;

    std::string attributionDeveloperKey;

    /// The game's page in the platform's app store, which the rating prompt opens.
    std::string appStorePageUrl;

    /// The pages that the hub, the consent popup, the error popups and the settings open besides the store's: the
    /// players' community and the maker's terms of use, licence agreement and privacy policy.
    std::string communityUrl;
    std::string termsOfUseUrl;
    std::string eulaUrl;
    std::string privacyPolicyUrl;

    /// The pack service, in front of the path of a pack's address, for a build that asks it directly.
    std::string packServiceUrl;

    /// The push service, ending in a slash: "status", "register", "topics" and "messages" follow it.
    std::string pushServiceUrl;

    /// The sender id of Android's push service, a 12-digit number.
    std::string pushSenderId;

    /// The platform's game service, ending in a slash: "signin", "achievements" and the rest follow it.
    std::string platformServiceUrl;

    /// The attribution service, ending in a slash, to which the SDK sends its "calls".
    std::string attributionServiceUrl;

    /// The online services' collector of tracked events, ending in a slash: "events" follows it.
    std::string collectorUrl;

    /// The hosts of the maker's back end, in production and for development, at which devices register their push
    /// tokens ("https://" goes before them, "/profile/" after).
    std::string meridianProductionHost;
    std::string meridianDevelopmentHost;

    /// The platform's store, ending in a slash.
    std::string storeServiceUrl;

    /// The cipher of the tutorial record: 32 and 16 printable ASCII characters, whose bytes are the AES-256 key and
    /// the initial vector. Left empty, each installation makes its own (EncryptionHelper).
    std::string tutorialRecordKey;
    std::string tutorialRecordInitialVector;
};

} // namespace Halberd
