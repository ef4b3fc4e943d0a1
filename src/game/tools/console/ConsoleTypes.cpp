/*
 * Enters the console's classes in the type registry, where the factory looks for commands,
 * triggers and reactions. The factory gathers each of those lists at its first request and keeps
 * it, so registration has to be finished before the console starts. A class that is not registered
 * cannot be found by its display name or by its event.
 */
#include "game/tools/console/ConsoleTypes.h"

#include "game/tools/console/Console.h"
#include "game/tools/console/ConsoleCheats.h"
#include "game/tools/console/ConsoleCommands.h"
#include "game/tools/console/ConsoleSettings.h"
#include "game/tools/console/DefaultFactory.h"
#include "game/tools/console/History.h"
#include "game/tools/console/MainBehaviour.h"
#include "game/tools/console/ShowTriggers.h"
#include "game/tools/console/UpgradeCheats.h"

namespace Halberd::Pellam {

void RegisterConsoleTypes(TypeRegistry& types)
{
    types.Add<Launcher, DefaultSettings, DefaultFactory, DefaultUiSettings>();
    types.Add<Console, ConsoleView, MainBehaviour, History, DefaultEventSystem>();
    // The settings name triggers by display name. A name whose class is not registered makes the
    // main behaviour's Init throw.
    types.Add<F12KeyDownTrigger, FourTouchesTrigger>();
    types.Add<ClearCache, Close, EnqueueForNextLounch, Help, NewLine, QuitCommand, RunCommandsEnqueuedForNextLaunch>();
    types.Add<SelectSoldierCheat, OpenPopupCheat, OpenGearSlotCheat, ChangeStateCheat>();
    types.Add<ChangeBundleCategoryCheat, SetLoadingAppViewFadeInTime, SetMaxParallelBundleRequests,
              ShowSoldierNamesCheat, SkipTutorialCheat, SwitchServerCheat>();
    types.Add<ResetButtonsModelOnConsoleBecameVisible, RestoreButtonsModelOnConsoleBecameInvisible>();
}

} // namespace Halberd::Pellam
