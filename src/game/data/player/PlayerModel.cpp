#include "game/data/player/PlayerModel.h"

#include <fmt/format.h>

namespace Halberd {

void PlayerModel::Describe(TypeBuilder<PlayerModel>& type)
{
    type.Mark(DataBinding{"player"});
    type.Field("hashtag", &PlayerModel::hashtag).Mark(SyncedField());
    type.Field("username", &PlayerModel::username).Mark(SyncedField());
}

std::string PlayerModel::PlayerUniqueName() const
{
    return fmt::format("{0} #{1}", username, hashtag);
}

void RemotePlayerModel::Describe(TypeBuilder<RemotePlayerModel>& type)
{
    type.Mark(DataBinding{"result"});
    type.Field("hashtag", &RemotePlayerModel::hashtag).Mark(SyncedField());
    type.Field("username", &RemotePlayerModel::username).Mark(SyncedField());
}

void RemotePlayerModel::Reset()
{
    username.clear();
    hashtag = 0;
}

} // namespace Halberd
