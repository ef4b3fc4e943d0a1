#pragma once

#include "base/signals/Signal.h"
#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

class AssetBundleModel;
class DateModel;
class EventModel;
class FindItemPvpModel;
class MOTDModel;
class ObjectiveEventsModel;
class PlayerProgressionModel;
class PopulationsModel;
class SegmentationModel;
class StoreModel;

/// What the login's answer is merged into. Point its members at the live models first, and each part of the answer
/// goes straight to its own.
class ConnectionModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(ConnectionModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<ConnectionModel>& type);

    bool IsConnectionCompleted() const { return _isConnectionCompleted; }

    /// Raises `connectionCompleted` on every change, either way.
    void SetConnectionCompleted(bool isCompleted);

    Ref<PlayerProgressionModel> player;
    Ref<AssetBundleModel> assetBundle;
    Ref<EventModel> events;
    Ref<DateModel> date;
    Ref<StoreModel> store;
    Ref<MOTDModel> motd;
    Ref<PopulationsModel> populations;
    Ref<FindItemPvpModel> findItemPvp;
    Ref<ObjectiveEventsModel> objectiveEvents;
    Ref<SegmentationModel> segmentations;

    Signal<> loginStarted;
    Signal<> connectionCompleted;

private:
    bool _isConnectionCompleted = false;
};

} // namespace Halberd
