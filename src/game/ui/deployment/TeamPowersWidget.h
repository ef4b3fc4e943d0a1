#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Halberd {

class AlphaMotionTween;
class PositionMotionTween;
class ScaleMotionTween;
struct TeamPowersData;

/// The player's team power against the enemy's, with a warning that slides in when the enemy is the stronger.
class TeamPowersWidget final : public Component
{
    DECLARE_TYPE(TeamPowersWidget, Component);

public:
    static void Describe(TypeBuilder<TeamPowersWidget>& type);

    void Refresh(const TeamPowersData& data);

    /// Brings the warning in, or takes it out at once.
    void PlayWarningMotion(bool forward);

private:
    void CapturePositions();

    Handle<Text> _teamPowerText;
    Handle<Text> _enemyPowerText;
    Handle<SceneObject> _enemyWarningSign;
    Handle<RectTransform> _warningBackground;
    Handle<PositionMotionTween> _warningBackgroundMotionTween;
    Handle<AlphaMotionTween> _squadPowerAlphaMotionTween;
    Handle<ScaleMotionTween> _warningIconScaleMotionTween;

    /// The zero vector stands for a position not measured yet.
    Vector3 _warningBackgroundStartingPosition;
    Vector3 _warningBackgroundHiddenPosition;
};

} // namespace Halberd
