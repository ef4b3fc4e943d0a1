#pragma once

#include "base/Namespaces.h"
#include "base/object/Delegate.h"
#include "framework/commands/Command.h"
#include "game/presentation/sound/AudioBusType.h"

#include <optional>
#include <string>

namespace Halberd {

enum class SoundActionType
{
    PLAY,
    STOP
};

/// Is given the name of the bank that has loaded.
using BankLoadedCallback = Delegate<void(const std::string&)>;

/// Plays an event once, with no way to stop it.
struct OneShotSoundCommand : Command
{
    /// With "event:/".
    std::string soundPath;
};

/// A value of 0 leaves the parameter as it is.
struct UpdateSoundInstanceParameterCommand : Command
{
    /// Without "event:/".
    std::string eventName;
    AudioBusType busType = AudioBusType::MUSIC;
    std::string parameterName;
    float parameterValue = 0;
};

/// Plays or stops the one sound that the model keeps for a path.
struct SoundActionCommand : Command
{
    /// Without "event:/".
    std::string soundPath;
    AudioBusType busType = AudioBusType::MUSIC;
    SoundActionType actionType = SoundActionType::PLAY;
    /// A loop that all its users share. The first request for a path decides.
    bool isCumulative = false;
    /// Applied to this sound after the action, whichever event it names.
    std::optional<UpdateSoundInstanceParameterCommand> updateParameterCommand;
};

struct UpdateSoundGlobalParameterCommand : Command
{
    std::string parameterName;
    float value = 0;
    bool ignoreseekspeed = false;
};

struct UpdateAlliesSoundsGlobalParametersCommand : Command
{
    float allAllyCount = 0;
    float womenAllyCount = 0;
};

struct ChangeSoundBusVolumeCommand : Command
{
    AudioBusType busType = AudioBusType::MUSIC;
    float volume = 0;
};

struct ChangeSoundBusMuteCommand : Command
{
    AudioBusType busType = AudioBusType::MUSIC;
    bool isMute = false;
};

/// Loads a bank whose bundle is there already.
struct SoundLoadingCommand : Command
{
    std::string bankName;
};

/// Calls back once the bank is loaded, which may be at once.
struct ActionOnSoundLoadedCommand : Command
{
    std::string bankName;
    BankLoadedCallback action;
};

struct StopActionOnSoundLoadedCommand : Command
{
    std::string bankName;
    BankLoadedCallback action;
};

/// Loads the built-in banks, makes the sound model ready, and asks for the main bank.
struct BaseSoundInitCommand : Command
{
};

/// Looks up the two parameters that count the allies. It needs the constants.
struct BaseSoundParameterInitCommand : Command
{
};

struct StopAllSoundCommand : Command
{
};

} // namespace Halberd
