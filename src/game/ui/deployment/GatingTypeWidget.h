#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

#include <optional>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class CustomTextPoolWidget;

/// One gating rule: its icon, its value and, for a soft rule, the bonus it grants. A hard rule has the locked look.
class GatingTypeLineWidget final : public Component
{
    DECLARE_TYPE(GatingTypeLineWidget, Component);

public:
    static void Describe(TypeBuilder<GatingTypeLineWidget>& type);

    void SetGatingLine(const Ref<Sprite>& gatingIcon, const std::string& gatingName, bool isHardGating,
                       std::optional<float> percentBonusValue);
    void RefreshColor(bool isHardGating);

private:
    Handle<Image> _gatingIcon;
    Handle<Text> _gatingText;
    Handle<Text> _gatingValueText;
    Handle<Image> _gatingBackground;
    Ref<Sprite> _unlockedBackgroundSprite;
    Ref<Sprite> _lockedBackgroundSprite;
};

class GatingTypeLinePoolWidget final : public TilePoolWidget<GatingTypeLineWidget>
{
    DECLARE_TYPE(GatingTypeLinePoolWidget, TilePoolWidget);
};

/// The mission's gating rules, each line grouped under the title of its kind.
class GatingTypeWidget final : public Component
{
    DECLARE_TYPE(GatingTypeWidget, Component);

public:
    static void Describe(TypeBuilder<GatingTypeWidget>& type);

    void Init(const std::string& typeName, const Ref<Sprite>& headerIcon);
    void ClearGatings();
    void AddGating(const std::string& paramTypeName, const std::string& paramName, const Ref<Sprite>& paramIcon,
                   bool isHardGating, std::optional<float> paramValue);

private:
    Handle<Text> _typeName;
    Handle<Image> _headerIcon;
    Handle<SceneObject> _noGatingLine;
    Handle<CustomTextPoolWidget> _gatingTitles;
    Handle<GatingTypeLinePoolWidget> _gatingLines;
    /// Under which the titles and lines stand, in display order.
    Handle<SceneObject> _poolParent;

    OrderedMap<std::string, Handle<SceneObject>> _gatingParamToGatingTitles;
    OrderedMap<std::string, std::vector<Handle<SceneObject>>> _gatingParamToGatingLines;
    int _nbTitleUsed = 0;
    int _nbLineUsed = 0;
};

} // namespace Halberd
