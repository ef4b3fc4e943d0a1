/*
 * Keeps one provider per class and relays each provider's four events through the manager's own
 * signals, with the provider's class put in front so that listeners can tell the sources apart.
 */
#include "game/online/social/SocialManager.h"

#include "base/Error.h"

namespace Halberd {

SocialProviderBase& SocialManager::Register(const TypeInfo& type, Ref<SocialProviderBase> provider)
{
    // Checked before anything is bound, so a refused duplicate leaves the first provider and its
    // relays as they were.
    if (_providers.Contains(&type)) {
        throw InvalidOperationError(type.Name() + " is registered already");
    }
    provider->initialized.Bind(
        {this, [this, &type](bool success, const std::string& error) { onInitialized.Execute(type, success, error); }});
    provider->loggedIn.Bind({this, [this, &type](bool success, const PlayerData& data, const std::string& error) {
                                 onLoggedIn.Execute(type, success, data, error);
                             }});
    provider->loggedOut.Bind({this, [this, &type] { onLoggedOut.Execute(type); }});
    provider->profilePictureDownloaded.Bind(
        {this, [this, &type](const Ref<Texture2D>& picture) { onProfilePictureDownloaded.Execute(type, picture); }});
    _providers.Add(&type, provider);
    return *provider;
}

// The providers stay registered and their relays stay bound.
void SocialManager::Dispose()
{
    onInitialized.Dispose();
    onLoggedIn.Dispose();
    onLoggedOut.Dispose();
    onProfilePictureDownloaded.Dispose();
}

} // namespace Halberd
