/*
 * Measures scene loads in game time: the start signal notes the time under the scene's name and
 * the completion signal sends the difference. Keying by name keeps loads of different scenes apart
 * when they overlap.
 */
#include "game/tracking/events/SceneLoadTracker.h"

#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "game/data/application/SceneModel.h"

namespace Halberd {

SceneLoadTracker::SceneLoadTracker()
    : _sceneModel(GetModel<SceneModel>()), _eventStartTime(Global<FrameTime>().gameTime)
{
    _sceneModel->sceneLoadStarted.Bind({this, &SceneLoadTracker::OnSceneLoadStarted});
    _sceneModel->sceneLoadCompleted.Bind({this, &SceneLoadTracker::OnSceneLoadCompleted});
}

void SceneLoadTracker::Dispose()
{
    if (_sceneModel) {
        _sceneModel->sceneLoadStarted.Unbind({this, &SceneLoadTracker::OnSceneLoadStarted});
        _sceneModel->sceneLoadCompleted.Unbind({this, &SceneLoadTracker::OnSceneLoadCompleted});
    }
}

void SceneLoadTracker::OnSceneLoadStarted(const std::string& sceneName)
{
    // Loading a scene again replaces its earlier start.
    _sceneToLoadingStartTime.Set(sceneName, Global<FrameTime>().gameTime);
}

void SceneLoadTracker::OnSceneLoadCompleted(const std::string& sceneName)
{
    // A start at 10.0 and an end at 12.5 give 2.5 seconds.
    const double start = _sceneToLoadingStartTime.GetOr(sceneName, _eventStartTime);
    SetAttributes(Json::Members{
        {"scene", sceneName},
        {"time", static_cast<float>(Global<FrameTime>().gameTime - start)},
    });
    Send();
}

} // namespace Halberd
