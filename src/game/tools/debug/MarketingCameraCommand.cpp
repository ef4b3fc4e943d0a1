/*
 * Turns the words typed after "marketing" into changes of the scene's MarketingCamera and answers
 * with a line of text. Both forms of Run share Answer and differ only in where the text goes.
 * Turning the camera on or off acts at once; the other words only set its fields, which its next
 * OnUpdate carries out.
 */
#include "game/tools/debug/MarketingCameraCommand.h"

#include "base/log/Console.h"
#include "base/text/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/History.h"
#include "game/tools/debug/MarketingCamera.h"

namespace Halberd {

void MarketingCameraCommand::Describe(TypeBuilder<MarketingCameraCommand>& type)
{
    type.Mark(Pellam::DisplayName{NAME, DESCRIPTION});
    type.Mark(Pellam::SingleInstanceAttribute());
}

void MarketingCameraCommand::Run(std::string_view parameters)
{
    Console::Log("[Marketing] " + Answer(parameters));
}

void MarketingCameraCommand::Run(std::string_view parameters, Pellam::History& history)
{
    history.PushRecord({Pellam::HistoryRecordType::Output, Answer(parameters)});
}

std::string MarketingCameraCommand::Answer(std::string_view parameters)
{
    const std::string line = Strings::Trim(parameters);
    // Only the first space divides the line, so names may contain spaces: "attach Soldier 1" gives
    // "attach" and "Soldier 1". Without a space, substr up to npos takes the whole line as the
    // word.
    const size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string name = space == std::string::npos ? "" : Strings::Trim(line.substr(space + 1));

    // The camera's object waits inactive in the battle's scene until it is turned on, so the search takes it too.
    MarketingCamera* camera = Global<Scenes>().FindComponent<MarketingCamera>(Inactive::INCLUDE);
    if (!camera) {
        return "There is no marketing camera here: it is in the battle's scene.";
    }
    SceneObject* object = &camera->Owner();
    if (word == "on") {
        // Both switches are needed: a component does not run on an inactive object, and an earlier
        // "off" disabled the component alone.
        object->SetActive(true);
        camera->SetEnabled(true);
        return "The marketing camera films.";
    }
    // The words below rely on a running camera, for without OnUpdate a changed field would have no
    // effect. While the camera is off, this answer also meets "off" itself and any unknown word.
    if (!camera->IsActiveAndEnabled()) {
        return "The marketing camera is off: type \"marketing on\" first.";
    }
    if (word == "off") {
        camera->SetEnabled(false);
        return "The battle camera is back.";
    }
    if (word == "ui") {
        // Only the wish is flipped here; the camera notices the difference from its own copy, then
        // switches the interface and logs it.
        camera->showUI = !camera->showUI;
        return camera->showUI ? "The interface shows." : "The interface is hidden.";
    }
    if (word == "pause") {
        camera->pauseBattle = !camera->pauseBattle;
        return camera->pauseBattle ? "The battle is held." : "The battle runs.";
    }
    if (word == "free") {
        camera->parentSceneObject = nullptr;
        camera->lookAtSceneObject = nullptr;
        return "The camera flies free.";
    }
    if (word == "attach" || word == "look") {
        // An empty name is not searched for and gets the same answer as an unknown one, leaving
        // the camera's present target unchanged.
        SceneObject* target = name.empty() ? nullptr : Global<Scenes>().FindObject(name);
        if (!target) {
            return "No scene object is named \"" + name + "\".";
        }
        (word == "attach" ? camera->parentSceneObject : camera->lookAtSceneObject) = target;
        return (word == "attach" ? "Attached to " : "Looking at ") + name;
    }
    return DESCRIPTION;
}

} // namespace Halberd
