#include "game/online/social/SocialManager.h"

#include "base/Error.h"

namespace Halberd {

SocialProviderBase& SocialManager::Register(const TypeInfo& type, Ref<SocialProviderBase> provider)
{
    if (_providers.Contains(&type)) {
        throw InvalidOperationError(type.Name() + " is registered already");
    }
    provider->initialized.Add(
        {this, [this, &type](bool success, const std::string& error) { onInitialized.Raise(type, success, error); }});
    provider->loggedIn.Add({this, [this, &type](bool success, const PlayerData& data, const std::string& error) {
                                onLoggedIn.Raise(type, success, data, error);
                            }});
    provider->loggedOut.Add({this, [this, &type] { onLoggedOut.Raise(type); }});
    provider->profilePictureDownloaded.Add(
        {this, [this, &type](const std::string& picture) { onProfilePictureDownloaded.Raise(type, picture); }});
    _providers.Add(&type, provider);
    return *provider;
}

void SocialManager::Dispose()
{
    onInitialized.Clear();
    onLoggedIn.Clear();
    onLoggedOut.Clear();
    onProfilePictureDownloaded.Clear();
}

} // namespace Halberd
