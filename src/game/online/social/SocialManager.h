#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "game/online/social/SocialProviders.h"

namespace Halberd {

/// The platforms' social services, one provider of each class, with their news relayed under the provider's class.
class SocialManager final : public Object
{
    DECLARE_TYPE(SocialManager, Object);

public:
    /// Throws if T is registered already.
    template <class T>
    T& RegisterProvider()
    {
        return static_cast<T&>(Register(TypeOf<T>(), New<T>()));
    }

    // Each throws a KeyNotFoundError when T is not registered.
    template <class T>
    void Initialize(LogInScope scope)
    {
        Provider(TypeOf<T>()).Init(scope);
    }
    template <class T>
    void LogIn()
    {
        Provider(TypeOf<T>()).LogIn();
    }
    template <class T>
    void LogOut()
    {
        Provider(TypeOf<T>()).LogOut();
    }
    template <class T>
    void ShowAchievements()
    {
        Provider(TypeOf<T>()).ShowAchievements();
    }
    template <class T>
    void UnlockAchievement(const std::string& id)
    {
        Provider(TypeOf<T>()).UnlockAchievement(id);
    }
    template <class T>
    void ShowLeaderboard(const std::string& id)
    {
        Provider(TypeOf<T>()).ShowLeaderboard(id);
    }
    template <class T>
    const PlayerData& GetUserData()
    {
        return Provider(TypeOf<T>()).Data();
    }

    /// Null when T is not registered.
    template <class T>
    T* GetProvider()
    {
        const Ref<SocialProviderBase>* found = _providers.Find(&TypeOf<T>());
        return found ? static_cast<T*>(found->Get()) : nullptr;
    }

    /// Drops the listeners of its events.
    void Dispose();

    Signal<const TypeInfo&, bool, const std::string&> onInitialized;
    Signal<const TypeInfo&, bool, const PlayerData&, const std::string&> onLoggedIn;
    Signal<const TypeInfo&> onLoggedOut;
    Signal<const TypeInfo&, const Ref<Texture2D>&> onProfilePictureDownloaded;

private:
    SocialProviderBase& Register(const TypeInfo& type, Ref<SocialProviderBase> provider);
    SocialProviderBase& Provider(const TypeInfo& type) { return *_providers.At(&type); }

    OrderedMap<const TypeInfo*, Ref<SocialProviderBase>> _providers;
};

} // namespace Halberd
