#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextReadings.h"
#include "game/battle/fx/FloatingText.h"
#include "game/data/battle/DamageType.h"
#include "game/data/symbols/TreeEnums.h"

namespace Engine {
class Template;
}

namespace Halberd {

/// Shows the numbers and words that rise over one soldier: damage and heals in the look of their damage type, shield
/// absorptions outlined, misses and blocks, and the texts that trees send. Numbers that come close together stack up
/// in a short column. The texts come from the battle's shared stacks, one per damage type, and go back to them.
class SoldierDamageBehaviour final : public Component
{
    DECLARE_TYPE(SoldierDamageBehaviour, Component);

public:
    static constexpr int DAMAGE_TEXT_SIZE_NORMAL = 33;
    static constexpr int DAMAGE_TEXT_SIZE_CRITICAL = 36;
    static constexpr int FEEDBACK_TEXT_SIZE = 16;
    /// Seconds within which a number stacks on the one before.
    static constexpr float MIN_DELAY_BETWEEN_DAMAGE = 0.3f;
    /// Canvas units: the height of a text at scale 1, and the gap between stacked texts.
    static constexpr float DAMAGE_Y_DECAL = 25;
    static constexpr float DAMAGE_Y_MARGIN = 7;
    /// Stacked texts above the first one.
    static constexpr float MAX_DAMAGE_DECAL = 3;
    static constexpr float INITIAL_SCALE = 0.4f;
    /// Of the font size: the height of figures and capitals, which is what a reader sees of a text.
    static constexpr float INK_HEIGHT = 0.7f;

    struct ShareScale
    {
        float share;
        float scale;
    };

    /// The scale of a number by its share of the maximum health: the first row whose share is at most it.
    static constexpr ShareScale DAMAGE_TEXT_SCALE[] = {{0.5f, 1.1f}, {0.3f, 0.9f}, {0.15f, 0.7f}, {0, 0.6f}};

    static void Describe(TypeBuilder<SoldierDamageBehaviour>& type);

    static float ScaleOfShare(float share);

    /// `share` is the change of health over the maximum health. Shield absorptions are outlined.
    void SetSoldierDamage(int value, DamageType type, float share, const std::string& team, bool outline);
    void SetSoldierDamageText(const ReadableText& text, DamageType type, const std::string& team);
    void SetSoldierText(const std::string& text, FeedbackEnum kind);

    /// Empties every text of this soldier that is out of its stack.
    void ResetText();

    /// The texts of this soldier that are out of their stacks, in the order they were taken.
    const std::vector<Ref<FloatingText>>& SpawnedTexts() const { return _currentFloatingTextSpawned; }

    /// Where the ink of its numbers and words in the air lies in `frame`'s units, as it would without the column's
    /// shift; none while there are none.
    std::optional<Rect> ColumnInk(const Engine::Transform& frame) const;

    /// Canvas units, sideways: how far its numbers stand aside for those of another soldier. They move at once.
    float ColumnShift() const { return _columnShift; }
    void SetColumnShift(float shift);

    /// Canvas units, set by the view from the soldier's team.
    float offsetX = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetDamageFeedback(const ReadableText& text, DamageType type, float share, const std::string& team,
                           bool outline, bool scaled);
    void EndDamageColumn();
    const Ref<Engine::Template>& TemplateOf(DamageType type) const;
    Ref<FloatingText> TakeText(DamageType type, const Ref<Engine::Template>& original);
    void ReleaseText(FloatingText& text, bool detach);
    void EndMotion(Ref<FloatingText> text);
    void StartMotion(FloatingText& text);
    Task<> DamageMotion(Ref<FloatingText> text);
    Task<> FeedbackMotion(Ref<FloatingText> text);
    float NextTacticDelay() const;

    Ref<Engine::Template> _soldierTextTemplate;
    Ref<Engine::Template> _soldierNormalDamageTextTemplate;
    Ref<Engine::Template> _soldierCriticalTextTemplate;
    Ref<Engine::Template> _soldierAbilityCriticalTextTemplate;
    Ref<Engine::Template> _soldierTrueDamageTextTemplate;
    Ref<Engine::Template> _soldierHealTextTemplate;
    Color _soldierTextColor = Color::WHITE;

    /// Seconds between two texts of a kind other than the standard one.
    float _delayBetweenTwoTexts = 0;
    float _textDuration = 1;
    float _tacticTextDuration = 1;

    // Over normalised time; the standard texts use only the scale.
    Curve _moveCurve;
    Curve _scaleCurve;
    Curve _alphaCurve;
    Curve _tacticMoveCurve;
    Curve _tacticScaleCurve;
    Curve _tacticAlphaCurve;

    // Over seconds.
    Curve _damageMoveXCurve;
    Curve _damageMoveYCurve;
    Curve _damageScaleCurve;
    Curve _damageAlphaCurve;

    Ref<FloatingText::Dictionary> _feedbackFloatingText = New<FloatingText::Dictionary>();
    std::vector<Ref<FloatingText>> _currentFloatingTextSpawned;
    float _lastTacticTextTime = 0;
    float _lastDamageTime = 0;
    float _currentDamageDecalCount = 0;
    float _currentDamageDecalSize = 0;
    float _columnShift = 0;
};

} // namespace Halberd
