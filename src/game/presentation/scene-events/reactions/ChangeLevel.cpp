/*
 * Moves between scenes and keeps a trail of those left behind. GoTo either cuts the trail back to
 * the destination or adds the present scene to it, then loads; a starting ChangeLevel cuts it once
 * more.
 */
#include "game/presentation/scene-events/reactions/ChangeLevel.h"

#include "base/object/Global.h"
#include "base/types/Type.h"
#include "engine/device/Application.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Halberd {

bool LevelHistory::RewindTo(const std::string& levelName)
{
    const auto visit = std::find(lastLevels.rbegin(), lastLevels.rend(), levelName);
    if (visit == lastLevels.rend()) {
        return false;
    }
    // A reverse iterator's base is one past its element, hence the step back. In {A, B, A, C} a
    // rewind to A finds the second A and leaves {A, B}.
    lastLevels.erase(std::prev(visit.base()), lastLevels.end());
    return true;
}

void ChangeLevel::Describe(TypeBuilder<ChangeLevel>& type)
{
    type.Field("level", &Self::_level);
    type.Field("inChangeLevel", &Self::_inChangeLevel);
    type.Method("_GoTo", &Self::GoToFromContent);
}

void ChangeLevel::GoTo(const std::string& levelName)
{
    LevelHistory& history = Global<LevelHistory>();
    // Going back shortens the trail: Menu to Shop records Menu, and Shop to Menu removes it again
    // without recording Shop.
    if (!history.RewindTo(levelName)) {
        history.lastLevels.push_back(Global<Scenes>().Active().Name());
    }
    Global<Scenes>().Load(levelName, SceneLoadMode::SINGLE);
}

void ChangeLevel::OnStart()
{
    // Covers a scene that was loaded without GoTo, whose name may still be in the trail.
    Global<LevelHistory>().RewindTo(Global<Scenes>().Active().Name());
    WiredReceiver::OnStart();
}

void ChangeLevel::Receive(const std::string& eventName, SceneObject*)
{
    if (eventName == _inChangeLevel) {
        GoTo(_level);
    }
}

void LaunchContactMail::Describe(TypeBuilder<LaunchContactMail>& type)
{
    type.Field("destinatioScene", &Self::_destinatioScene);
    type.Field("mailToString", &Self::_mailToString);
}

void LaunchContactMail::OnStart()
{
    std::string link = _mailToString;
    if (Global<SharedSymbols>().IS_TARGETING_IOS) {
        link += "_IOS";
    } else if (Global<SharedSymbols>().IS_TARGETING_ANDROID) {
        link += "_ANDROID";
    }
    Global<Application>().OpenUrl(link);
    ChangeLevel::GoTo(_destinatioScene);
}

} // namespace Halberd
