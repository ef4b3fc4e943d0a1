#pragma once

#include "framework/game/Service.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Testing {

/// Writes down the sounds that it is asked for, in place of the sound service.
class SoundProbe final : public Vantor::Service
{
    DECLARE_TYPE(SoundProbe, Service);

public:
    SoundProbe()
    {
        BindCommand(&SoundProbe::OnOneShot);
        BindCommand(&SoundProbe::OnAction);
    }

    std::vector<std::string> heard;

private:
    void OnOneShot(const Halberd::OneShotSoundCommand& command) { heard.push_back(command.soundPath); }

    void OnAction(const Halberd::SoundActionCommand& command)
    {
        const bool isPlay = command.actionType == Halberd::SoundActionType::PLAY;
        heard.push_back((isPlay ? "PLAY " : "STOP ") + command.soundPath);
    }
};

} // namespace Testing
