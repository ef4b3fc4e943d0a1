/*
 * Reads a snapshot's text into the spawner view, some time after environment 0 exists. OnStart
 * begins at once if the environment is there and otherwise waits for environmentAdded; both ways
 * lead through EnvironmentReady to Restore.
 */
#include "game/ui/sandbox/SandboxSnapShotLauncherView.h"

#include "ai/runtime/world/EnvironmentManager.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"

namespace Halberd {

void SandboxSnapShotLauncherView::Describe(TypeBuilder<SandboxSnapShotLauncherView>& type)
{
    type.Field("snapShot", &Self::_snapShot).Required();
    type.Field("spawnerView", &Self::_spawnerView).Required();
}

void SandboxSnapShotLauncherView::OnStart()
{
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    if (worlds.GetEnvironment(0)) {
        EnvironmentReady();
        return;
    }
    _isWaitingForWorld = true;
    worlds.environmentAdded.Bind({this, &Self::EnvironmentAdded});
}

void SandboxSnapShotLauncherView::OnDestroy()
{
    // The flag is set only where OnStart bound the signal.
    if (_isWaitingForWorld) {
        Quillon::EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::EnvironmentAdded});
    }
}

void SandboxSnapShotLauncherView::EnvironmentAdded(int)
{
    EnvironmentReady();
}

void SandboxSnapShotLauncherView::EnvironmentReady()
{
    StartRoutine(Restore());
}

Task<> SandboxSnapShotLauncherView::Restore()
{
    // With SETTLE_SECONDS at 3, the text is read one frame, three seconds and one more frame after
    // the start.
    co_await NextFrame();
    co_await WaitSeconds(SETTLE_SECONDS);
    co_await NextFrame();
    _spawnerView->ReadSnapshot(std::string(_snapShot->Text()));
}

} // namespace Halberd
