#pragma once

namespace Halberd {

/// The running battle's pause, as those who only hold it see it: the tutorial, the back key, the cinematics. Every
/// PauseBattle adds a pause source until its ResumeBattle, and the battle runs again when the last one is released.
/// A class that implements it also derives from Object.
class IBattlePause
{
public:
    virtual ~IBattlePause() = default;

    /// Adds a source. A positive duration, in seconds of game time, makes it release itself.
    virtual void PauseBattle(float duration = 0) = 0;

    /// Releases one source, and resumes the battle when none is left.
    virtual void ResumeBattle() = 0;

    /// The player's own pause, which the pause panel shows.
    virtual void UserPauseBattle() = 0;

    /// Counts the times every source was dropped at once (a forced resume, a give-up), so that a holder can tell that
    /// its source is gone.
    virtual int Generation() const = 0;
};

} // namespace Halberd
