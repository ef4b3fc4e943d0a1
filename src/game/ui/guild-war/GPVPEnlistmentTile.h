#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class RectTransform;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class GuildTokenWidget;
class HB_StandardButton;
class HB_TitlePriceButton;

/// What one tile of the enlistment map shows.
struct GPVPEnlistmentTileData
{
    uint32_t enlistmentId = 0;
    std::string enterButtonText;
    std::string unlockButtonText;
    std::string enlistmentName;
    std::string availableText;
    std::string lockedText;
    bool isUnlocked = false;
    bool hasEnough = false;
    Ref<Sprite> unlockCurrencySprite;
    int unlockCurrencyAmount = 0;
    std::vector<Ref<Sprite>> tokenIcons;
    bool isFeatured = false;

    /// Downward from the top, in reference-resolution units.
    float yPosition = 0;
    float referenceScreenHeight = 0;
    float referenceScreenWidth = 0;
    bool isSpectating = false;
};

/// One assignment pinned on the enlistment map: its name, whether it is available, the tokens that its missions give,
/// and one button: enter an unlocked assignment, or unlock a locked one for passes.
class GPVPEnlistmentTile final : public AbstractWidget
{
    DECLARE_TYPE(GPVPEnlistmentTile, AbstractWidget);

public:
    static void Describe(TypeBuilder<GPVPEnlistmentTile>& type);

    /// Once, when the pool makes the tile.
    void InitEnlistmentTile();
    void SetEnlistmentTile(const GPVPEnlistmentTileData& data);

    RectTransform& GetButtonTransform() const;
    uint32_t GetElistmentId() const { return _enlistmentId; }

    /// Each with the assignment's id.
    Signal<uint32_t> onEnterClicked;
    Signal<uint32_t> onLockClicked;
    Signal<uint32_t> onUnlockClicked;

private:
    void PlacePin(const GPVPEnlistmentTileData& data);
    void FlipIfBelowScreen(float yPosition, float referenceScreenHeight);

    Ref<Template> _standardButtonTemplate;
    Ref<Template> _priceButtonTemplate;
    Ref<Template> _guildTokenTemplate;
    Handle<RectTransform> _buttonParent;
    Handle<SceneObject> _guildTokenParent;
    Handle<RectTransform> _enlistmentTile;
    Handle<Text> _enlistmentName;
    Handle<Text> _pinName;
    Handle<RectTransform> _root;

    Handle<HB_StandardButton> _enterButton;
    Handle<HB_TitlePriceButton> _unlockButton;
    uint32_t _enlistmentId = 0;
    std::vector<Handle<GuildTokenWidget>> _guildTokens;
};

/// Makes each tile once, and sets it up as it does.
class GPVPEnlistmentTilePoolWidget final : public TilePoolWidget<GPVPEnlistmentTile>
{
    DECLARE_TYPE(GPVPEnlistmentTilePoolWidget, TilePoolWidget<GPVPEnlistmentTile>);

public:
    static void Describe(TypeBuilder<GPVPEnlistmentTilePoolWidget>&) {}

    void AddTile(int index, const std::monostate& args) override;
};

} // namespace Halberd
