/*
 * Registers the debugging tools with the type registry: first the loggers, views and capture
 * components, then the console commands in two further calls. A tool added here needs its header
 * included above as well as its name in one of the lists.
 */
#include "game/tools/debug/DebugTypes.h"

#include "game/battle/debug/CoverLoggerComponent.h"
#include "game/tools/debug/AgentDebugLog.h"
#include "game/tools/debug/AgentDebugLogCommand.h"
#include "game/tools/debug/BattleLogDumpCommand.h"
#include "game/tools/debug/CaptureCommands.h"
#include "game/tools/debug/CoverLogCommand.h"
#include "game/tools/debug/DebugView.h"
#include "game/tools/debug/FileLogCommand.h"
#include "game/tools/debug/FrameCapture.h"
#include "game/tools/debug/GoToHubButton.h"
#include "game/tools/debug/MarketingCamera.h"
#include "game/tools/debug/MarketingCameraCommand.h"
#include "game/tools/debug/SoldierPortraitToolHelper.h"
#include "game/tools/debug/SpriteSheet.h"

namespace Halberd {

void RegisterDebugTypes(TypeRegistry& types)
{
    // MarketingCameraView is listed beside MarketingCamera because it is a type of its own, which
    // MarketingCamera::OnCreate adds to the output camera at run time.
    types.Add<AgentDebugLog, CoverLoggerComponent, DebugView, MarketingCamera, MarketingCameraView,
              SimpleScreenShotGenerator, SimpleSpritesheetGenerator, SoldierPortraitToolHelper, GoToHubButton>();
    types.Add<AgentDebugLogCommand, BattleLogDumpCommand, CoverLogCommand, FileLogCommand>();
    types.Add<BenchmarkCommand, CaptureCommand, MarketingCameraCommand, SpriteSheetCommand>();
}

} // namespace Halberd
