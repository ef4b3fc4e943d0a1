#pragma once

#include "base/object/Object.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"

#include <string>
#include <string_view>

namespace Halberd::Pellam {

class DefaultSettings;
class History;

/// An object that the factory hands the console's settings once it has made it.
class ISettingsUser
{
public:
    virtual ~ISettingsUser() = default;

    /// Only the first call counts.
    virtual void Init(DefaultSettings& settings) = 0;
};

/// What a line typed into the console runs. Its class carries a DisplayName, which is what the user types.
class ICommand : public Object
{
    DECLARE_TYPE(ICommand, Object);

public:
    /// The display name of the class.
    std::string Name() const;

    /// For an init command or a line from the next-launch queue, which writes no output.
    virtual void Run(std::string_view parameters) = 0;

    /// For a typed line, which may answer in `history`.
    virtual void Run(std::string_view parameters, History& history) = 0;
};

/// A command that runs further lines itself, through the listener that the console gives it before it runs.
class IContainerCommand : public ICommand
{
    DECLARE_TYPE(IContainerCommand, ICommand);

public:
    using LineListener = Delegate<void(std::string_view line)>;

    virtual void StartListeningContainedInput(LineListener listener) = 0;
};

/// Runs when the console becomes visible or invisible, as its class's ReactionBinding says.
class IReaction : public Object
{
    DECLARE_TYPE(IReaction, Object);

public:
    virtual void Fire() = 0;
};

/// Something that is asked every frame, while the console lasts.
class IUpdatable
{
public:
    virtual ~IUpdatable() = default;

    virtual void Update() = 0;
};

/// Tells when the console should open. It watches only while it is on.
class Trigger : public Object
{
    DECLARE_TYPE(Trigger, Object);

public:
    bool IsActive() const { return _isActive; }
    void On() { _isActive = true; }
    void Off() { _isActive = false; }

    Signal<> onFire;

protected:
    void Fire() { onFire.Execute(); }

private:
    bool _isActive = false;
};

} // namespace Halberd::Pellam
