#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"

namespace Halberd {

/// The player's public name.
class PlayerModel final : public StateModel
{
    DECLARE_TYPE(PlayerModel, StateModel);

public:
    static void Describe(TypeBuilder<PlayerModel>& type);

    bool IsNameRegistrationPopupRequired() const { return username.empty(); }

    /// "Ada #42"
    std::string PlayerUniqueName() const;

    void NotifyUsernameChanged(bool success) { usernameChanged.Execute(success); }
    void Reset() override { isEditingName = false; }

    std::string username;

    /// Tells players of one name apart.
    int hashtag = 0;
    bool isEditingName = false;

    /// With whether the server accepted the name.
    Signal<bool> usernameChanged;
};

/// The name of another player, who is being looked at.
class RemotePlayerModel final : public StateModel
{
    DECLARE_TYPE(RemotePlayerModel, StateModel);

public:
    static void Describe(TypeBuilder<RemotePlayerModel>& type);

    void Reset() override;

    std::string username;
    int hashtag = 0;
};

} // namespace Halberd
