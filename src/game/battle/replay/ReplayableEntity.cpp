/*
 * Passes frame updates, replays and resets on to the tracks in the order they were added, and
 * keeps the last frame so that a replay to the same frame costs nothing. The id list grows in step
 * with the tracks and serves to refuse duplicates.
 */
#include "game/battle/replay/ReplayableEntity.h"

#include "base/containers/Lists.h"

namespace Halberd {

void AbstractReplayableEntity::AddData(const Ref<IReplayableData>& track)
{
    if (Exist(track->id())) {
        return;
    }
    ++_dataCount;
    _dataId.push_back(track->id());
    _data.push_back(track);
    dataAdded.Execute(*this, *track);
}

bool AbstractReplayableEntity::Exist(int trackId) const
{
    return Contains(_dataId, trackId);
}

void AbstractReplayableEntity::UpdateFrame(int frameCount)
{
    for (const Ref<IReplayableData>& track : _data) {
        track->UpdateFrame(frameCount);
    }
    _currentFrame = frameCount;
}

void AbstractReplayableEntity::ReplayTo(int frame)
{
    if (frame < 0 || frame == _currentFrame) {
        return;
    }
    for (const Ref<IReplayableData>& track : _data) {
        track->ReplayTo(frame);
    }
    _currentFrame = frame;
}

void AbstractReplayableEntity::Reset()
{
    for (const Ref<IReplayableData>& track : _data) {
        track->Reset();
    }
}

void AbstractReplayableEntity::Dispose()
{
    // The list is emptied before the loop, so a track that reaches back into this entity while
    // being disposed finds no tracks and cannot disturb the iteration.
    const std::vector<Ref<IReplayableData>> tracks = std::move(_data);
    for (const Ref<IReplayableData>& track : tracks) {
        track->Dispose();
    }
    dataAdded.Dispose();
    _data.clear();
    _dataId.clear();
    _dataCount = 0;
}

} // namespace Halberd
