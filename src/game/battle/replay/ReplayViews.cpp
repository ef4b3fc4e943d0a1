/*
 * Holds the parts of a replay viewer that need no template: random track colours, the view of one
 * entity, and the lookup in the current replay model. An entity view keeps one data view per track
 * id, with the ids in a parallel list for the duplicate check. A filter changes only the views of
 * its own track id, and OnShow then reaches just the views still shown.
 */
#include "game/battle/replay/ReplayViews.h"

#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "game/battle/replay/ReplayApplication.h"

#include <cmath>

namespace Halberd {

namespace {

/// Hue, saturation and value from 0 to 1.
Color FromHsv(float hue, float saturation, float value)
{
    // Hue 0.25, saturation 0.5 and value 0.8 give sector 1.5, chroma 0.4, rising 0.2 and base 0.4,
    // so the colour is (0.6, 0.8, 0.4). The remainder makes hue 1 the same as hue 0.
    const float sector = std::fmod(hue * 6, 6.0f);
    const float chroma = value * saturation;
    const float rising = chroma * (1 - std::fabs(std::fmod(sector, 2.0f) - 1));
    const float base = value - chroma;
    const int index = static_cast<int>(sector);
    const std::array<Vector3, 6> sectors{Vector3{chroma, rising, 0}, {rising, chroma, 0}, {0, chroma, rising},
                                         {0, rising, chroma},        {rising, 0, chroma}, {chroma, 0, rising}};
    const Vector3 rgb = sectors[std::clamp(index, 0, 5)] + base;
    return {rgb.x, rgb.y, rgb.z, 1};
}

} // namespace

ReplayableEntityTrack ReplayableEntityTrack::Of(const IReplayableEntity& entity)
{
    Random& random = Global<Random>();
    const float hue = random.Value();
    const float saturation = random.Value();
    const float value = random.Value();
    return {.entityName = entity.name(), .entityId = entity.id(), .color = FromHsv(hue, saturation, value)};
}

// The track id stays, so applying the emptied filter hides that track.
void ReplayableDataFilter::Dispose()
{
    entitiesIds.clear();
    name.clear();
}

void ReplayEntityView::AddDataVisualizer(const Ref<IReplayDataView>& view)
{
    // The view must already have its track, whose id is read here.
    if (Contains(_dataIds, view->data()->id())) {
        return;
    }
    ++_dataCount;
    _dataIds.push_back(view->data()->id());
    _dataViews.push_back(view);
}

void ReplayEntityView::UpdateDataVisibility(const ReplayableDataFilter& filter)
{
    for (const Ref<IReplayDataView>& view : _dataViews) {
        if (view->data()->id() == filter.dataId) {
            view->isShowed(Contains(filter.entitiesIds, _track.entityId));
        }
    }
}

void ReplayEntityView::OnShow()
{
    for (const Ref<IReplayDataView>& view : _dataViews) {
        if (view->isShowed()) {
            view->OnShow();
        }
    }
}

void ReplayEntityView::Dispose()
{
    for (const Ref<IReplayDataView>& view : _dataViews) {
        view->Dispose();
    }
    _dataViews.clear();
    // Left in place, the old ids would make AddDataVisualizer refuse the same tracks later.
    _dataIds.clear();
    _dataCount = 0;
}

Ref<IReplayableEntity> CurrentReplayEntity(int entityId)
{
    const Ref<IReplay>& replay = ReplayApplication::instance().replay();
    return replay ? replay->EntityWithId(entityId) : nullptr;
}

} // namespace Halberd
