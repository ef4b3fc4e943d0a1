/*
 * Ties the parts of the login's answer to the models that receive them, by field name, and keeps
 * the flag that tells whether the connection is complete. The flag changes through one setter,
 * which signals real changes only.
 */
#include "game/data/connection/ConnectionModel.h"

#include "game/data/SyncMarks.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/FindItemPvpModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/data/tracking/SegmentationModel.h"

namespace Halberd {

void ConnectionModel::Describe(TypeBuilder<ConnectionModel>& type)
{
    type.Mark(SyncProperty());
    type.Field("player", &ConnectionModel::player);
    type.Field("assetBundle", &ConnectionModel::assetBundle);
    type.Field("events", &ConnectionModel::events);
    type.Field("date", &ConnectionModel::date);
    type.Field("store", &ConnectionModel::store);
    type.Field("motd", &ConnectionModel::motd);
    type.Field("populations", &ConnectionModel::populations);
    type.Field("findItemPvp", &ConnectionModel::findItemPvp);
    type.Field("objectiveEvents", &ConnectionModel::objectiveEvents);
    type.Field("segmentations", &ConnectionModel::segmentations);
}

void ConnectionModel::SetConnectionCompleted(bool isCompleted)
{
    if (_isConnectionCompleted != isCompleted) {
        _isConnectionCompleted = isCompleted;
        // The signal carries no value, so the flag is stored first and a listener reads it through
        // IsConnectionCompleted. Setting true twice signals once, and going back to false signals
        // again.
        connectionCompleted.Execute();
    }
}

} // namespace Halberd
