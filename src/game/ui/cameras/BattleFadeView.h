#pragma once

#include "base/tasks/Task.h"
#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
}

namespace Halberd {

class BattleCinematicModel;
class BattleModel;

/// Covers the screen with a full-screen image, and uncovers it, around the squad's intro. A fade of the other way takes
/// over at once from its own starting opacity; one of the way that runs is ignored.
class BattleFadeView final : public VantorComplientView
{
    DECLARE_TYPE(BattleFadeView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BattleFadeView>& type);

    /// Seconds of game time. The image stays, opaque, at the end.
    void FadeIn(float duration);
    /// Seconds of game time. The image goes at the end.
    void FadeOut(float duration);

    bool IsFading() const { return _fadeInRoutine || _fadeOutRoutine; }

    /// Full-screen; its colour and picture are the fade's.
    Handle<Engine::Image> _image;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    Task<> DoFadeIn(float fadeInDuration);
    Task<> DoFadeOut(float fadeOutDuration);

    Handle<BattleCinematicModel> _battleCinematicModel;
    Handle<Routine> _fadeInRoutine;
    Handle<Routine> _fadeOutRoutine;
};

/// Sits in the battle's scene and follows its states, with nothing to show for them.
class BlurBattleBackgroundView final : public VantorComplientView
{
    DECLARE_TYPE(BlurBattleBackgroundView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BlurBattleBackgroundView>&) {}

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void OnBattleStateChanged(BattleStateType) {}

    Handle<BattleModel> _battleModel;
    bool _isBound = false;
};

} // namespace Halberd
