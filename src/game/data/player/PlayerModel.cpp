/*
 * Binds the names of the player and of a viewed player to their synced fields, and joins name and
 * hashtag through PlayerNames.
 */
#include "game/data/player/PlayerModel.h"
#include "game/helpers/text/PlayerNames.h"

namespace Halberd {

void PlayerModel::Describe(TypeBuilder<PlayerModel>& type)
{
    type.Mark(DataBinding{"player"});
    type.Field("hashtag", &PlayerModel::hashtag).Mark(SyncedField());
    type.Field("username", &PlayerModel::username).Mark(SyncedField());
}

std::string PlayerModel::PlayerUniqueName() const
{
    return PlayerNames::Plain(username, hashtag);
}

void RemotePlayerModel::Describe(TypeBuilder<RemotePlayerModel>& type)
{
    type.Mark(DataBinding{"result"});
    type.Field("hashtag", &RemotePlayerModel::hashtag).Mark(SyncedField());
    type.Field("username", &RemotePlayerModel::username).Mark(SyncedField());
}

// Unlike PlayerModel, which keeps its name on Reset, this forgets whose name it held.
void RemotePlayerModel::Reset()
{
    username.clear();
    hashtag = 0;
}

} // namespace Halberd
