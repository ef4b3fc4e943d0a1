#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

/// The 3D icons of the arena rank before and after a fight, and their change: the new one plays with "isNew" set.
class RankIcon3DView final : public VantorComplientView
{
    DECLARE_TYPE(RankIcon3DView, VantorComplientView);

public:
    static void Describe(TypeBuilder<RankIcon3DView>& type);

    /// An empty path shows no icon. Icons of the paths shown last are kept and shown again.
    void Load3DIcons(const std::string& previousIconPath, const std::string& currentIconPath);

private:
    static constexpr const char* IS_NEW_PARAM = "isNew";

    void SetupIcon(SceneObject& iconObject);
    void SetupAnimation(SceneObject* previousIcon, SceneObject* currentIcon);
    void Replace(Handle<SceneObject>& icon, std::string& loadedPath, const std::string& path);

    Handle<SceneObject> _previousRankIconGO;
    Handle<SceneObject> _currentRankIconGO;
    Handle<SceneObject> _reflectionProbe;
    Handle<SceneObject> _anchor;
    std::string _previousIconPath;
    std::string _currentIconPath;
};

} // namespace Halberd
