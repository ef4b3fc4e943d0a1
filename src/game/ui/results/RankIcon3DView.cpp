/*
 * Shows the player's arena rank before and after a fight as two 3D icons built from templates.
 * Load3DIcons hides both, lets Replace rebuild those whose path changed, then shows and centres
 * the wanted ones and sets their animators. The two loaded paths decide whether an icon is reused.
 */
#include "game/ui/results/RankIcon3DView.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"

namespace Halberd {

void RankIcon3DView::Describe(TypeBuilder<RankIcon3DView>& type)
{
    type.Field("reflectionProbe", &Self::_reflectionProbe);
    type.Field("anchor", &Self::_anchor).Required();
}

// An empty path keeps the old object, which the caller has hidden already, but is still recorded.
// So paths A, empty, A build the icon for A twice, while A, A builds it once.
void RankIcon3DView::Replace(Handle<SceneObject>& icon, std::string& loadedPath, const std::string& path)
{
    if (path != loadedPath && !path.empty()) {
        if (icon) {
            icon->Destroy();
        }
        icon.Reset();
        if (const Ref<Template> original = Assets().Load<Template>(path)) {
            icon = &Instantiate(*original, _anchor.Get());
        }
    }
    loadedPath = path;
}

void RankIcon3DView::Load3DIcons(const std::string& previousIconPath, const std::string& currentIconPath)
{
    // Hiding both first means that an empty path leaves its slot hidden, since only non-empty
    // paths are shown again below.
    for (const Handle<SceneObject>& icon : {_previousRankIconGO, _currentRankIconGO}) {
        if (icon) {
            icon->SetActive(false);
        }
    }
    Replace(_previousRankIconGO, _previousIconPath, previousIconPath);
    Replace(_currentRankIconGO, _currentIconPath, currentIconPath);
    if (!previousIconPath.empty() && _previousRankIconGO) {
        _previousRankIconGO->SetActive(true);
        SetupIcon(*_previousRankIconGO);
    }
    if (!currentIconPath.empty() && _currentRankIconGO) {
        _currentRankIconGO->SetActive(true);
        SetupIcon(*_currentRankIconGO);
    }
    SetupAnimation(_previousRankIconGO.Get(), _currentRankIconGO.Get());
}

// Puts the icon at the anchor's origin at full size, whatever offset its template had.
void RankIcon3DView::SetupIcon(SceneObject& iconObject)
{
    // The renderers take the light of the probes that the scene has installed, which needs no anchor here.
    iconObject.transform.SetLocalPosition({0, 0, 0});
    iconObject.transform.SetLocalScale({1, 1, 1});
}

void RankIcon3DView::SetupAnimation(SceneObject* previousIcon, SceneObject* currentIcon)
{
    if (previousIcon) {
        if (Animator* animator = previousIcon->GetComponent<Animator>()) {
            animator->SetBool(IS_NEW_PARAM, false);
        }
    }
    if (currentIcon) {
        if (Animator* animator = currentIcon->GetComponent<Animator>()) {
            animator->SetBool(IS_NEW_PARAM, true);
        }
    }
}

} // namespace Halberd
