#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class SceneModel;

/// Reports how long each scene took to load.
class SceneLoadTracker final : public AttributedTracker
{
    DECLARE_TYPE(SceneLoadTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "LOADING_SCENE";

    SceneLoadTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnSceneLoadStarted(const std::string& sceneName);
    void OnSceneLoadCompleted(const std::string& sceneName);

    Handle<SceneModel> _sceneModel;

    /// Game times in seconds; a scene whose start was not seen counts from the tracker's creation.
    OrderedMap<std::string, double> _sceneToLoadingStartTime;
    double _eventStartTime;
};

} // namespace Halberd
