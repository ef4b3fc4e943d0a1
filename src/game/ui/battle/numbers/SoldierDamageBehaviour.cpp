/*
 * Floats damage numbers and feedback words over a soldier, each driven along curves by a
 * coroutine. The setters take a text from a stack, fill it in and start its motion, or leave it
 * waiting for OnEnable when the canvas is hidden; EndMotion gives it back.
 * _currentFloatingTextSpawned lists the texts in use. A text whose routineData has a feedbackType
 * is a feedback word; one without is a damage number and belongs to the column that ColumnInk
 * measures and SetColumnShift moves.
 */
#include "game/ui/battle/numbers/SoldierDamageBehaviour.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/MeshModifiers.h"
#include "engine/ui/text/Text.h"
#include "game/battle/fx/FloatingTextStack.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"

#include <cmath>

namespace Halberd {

using Base::EndOfFrame;
using Engine::RectTransform;

namespace {

void SetAnchoredPosition(FloatingText& text, Vector2 position)
{
    text.textComponent->Owner().RequireComponent<RectTransform>().SetAnchoredPosition(position);
}

Vector2 AnchoredPosition(FloatingText& text)
{
    return text.textComponent->Owner().RequireComponent<RectTransform>().AnchoredPosition();
}

void SetScale(FloatingText& text, float scale)
{
    text.textComponent->Owner().transform.SetLocalScale(Vector3(scale));
}

} // namespace

void SoldierDamageBehaviour::Describe(TypeBuilder<SoldierDamageBehaviour>& type)
{
    type.Field("soldierTextTemplate", &Self::_soldierTextTemplate).Required();
    type.Field("soldierNormalDamageTextTemplate", &Self::_soldierNormalDamageTextTemplate).Required();
    type.Field("soldierCriticalTextTemplate", &Self::_soldierCriticalTextTemplate).Required();
    type.Field("soldierAbilityCriticalTextTemplate", &Self::_soldierAbilityCriticalTextTemplate).Required();
    type.Field("soldierTrueDamageTextTemplate", &Self::_soldierTrueDamageTextTemplate).Required();
    type.Field("soldierHealTextTemplate", &Self::_soldierHealTextTemplate).Required();
    type.Field("soldierTextColor", &Self::_soldierTextColor);
    type.Field("delayBetweenTwoTexts", &Self::_delayBetweenTwoTexts);
    type.Field("textDuration", &Self::_textDuration);
    type.Field("moveCurve", &Self::_moveCurve);
    type.Field("scaleCurve", &Self::_scaleCurve);
    type.Field("alphaCurve", &Self::_alphaCurve);
    type.Field("damageMoveXCurve", &Self::_damageMoveXCurve);
    type.Field("damageMoveYCurve", &Self::_damageMoveYCurve);
    type.Field("damageScaleCurve", &Self::_damageScaleCurve);
    type.Field("damageAlphaCurve", &Self::_damageAlphaCurve);
    type.Field("tacticTextDuration", &Self::_tacticTextDuration);
    type.Field("tacticMoveCurve", &Self::_tacticMoveCurve);
    type.Field("tacticScaleCurve", &Self::_tacticScaleCurve);
    type.Field("tacticAlphaCurve", &Self::_tacticAlphaCurve);
}

float SoldierDamageBehaviour::ScaleOfShare(float share)
{
    const float size = std::abs(share);
    // The first row at or below the share wins, so the rows have to run from the largest share
    // down. With rows at 0.5, 0.2 and 0, a share of -0.3 becomes 0.3, passes over 0.5 and takes
    // the scale of 0.2.
    for (const ShareScale& row : DAMAGE_TEXT_SCALE) {
        if (row.share <= size) {
            return row.scale;
        }
    }
    // Not a number reaches no row.
    return INITIAL_SCALE;
}

void SoldierDamageBehaviour::SetSoldierDamage(int value, DamageType type, float share, const std::string& team,
                                              bool outline)
{
    const std::string text = StringFormatHelper::LargeNumberFormat(
        static_cast<float>(value), false, StringFormatHelper::LARGE_NUMBER_FORMAT_SHORT_LENGTH);
    SetDamageFeedback(text, type, share, team, outline, type != DamageType::NORMAL);
}

void SoldierDamageBehaviour::SetSoldierDamageText(const ReadableText& text, DamageType type, const std::string& team)
{
    SetDamageFeedback(text, type, 0, team, false, false);
}

void SoldierDamageBehaviour::SetDamageFeedback(const ReadableText& text, DamageType type, float share,
                                               const std::string& team, bool outline, bool scaled)
{
    const bool flip = team == TeamHelper::BLUE;
    const float scale = scaled ? ScaleOfShare(share) : INITIAL_SCALE;

    const float now = Engine::Time::Now();
    float decalY = 0;
    // The gap is measured from the latest number, not the column's first, so a steady stream keeps
    // stacking until the count reaches MAX_DAMAGE_DECAL. A _lastDamageTime of 0 means that no
    // number has come yet.
    const bool stacks = _lastDamageTime != 0 && now - _lastDamageTime < MIN_DELAY_BETWEEN_DAMAGE &&
                        _currentDamageDecalCount < MAX_DAMAGE_DECAL;
    if (stacks) {
        _currentDamageDecalCount += 1;
        // decalY is the number's middle, _currentDamageDecalSize the top of the column. If
        // DAMAGE_Y_DECAL were 40 and the margin 4, a first number at scale 1 would sit at 0 with
        // its top at 20, and a second at 20 + 4 + 20 = 44 with its top at 64.
        decalY = _currentDamageDecalSize + DAMAGE_Y_MARGIN + scale * DAMAGE_Y_DECAL * 0.5f;
    } else {
        _currentDamageDecalCount = 0;
        _currentDamageDecalSize = 0;
        // Done before TakeText, so the ended texts can be reused at once and the new one is not
        // yet in the list to be ended with them.
        EndDamageColumn();
    }
    _currentDamageDecalSize = decalY + scale * DAMAGE_Y_DECAL * 0.5f;
    _lastDamageTime = now;

    const Ref<FloatingText> floating = TakeText(type, TemplateOf(type));
    floating->flipSide = flip;
    floating->increasedScale = scale;
    floating->decalY = decalY;
    SceneObject& object = floating->textComponent->Owner();
    object.transform.SetLocalPosition(Vector3(0));
    object.transform.SetLocalRotation(Quaternion());

    Engine::Text& label = *floating->textComponent;
    label.SetText(text);
    if (Engine::Outline* edge = object.GetComponent<Engine::Outline>()) {
        edge->SetEnabled(outline);
    }
    floating->elapsedTime = 0;
    const bool critical = type == DamageType::NORMAL_CRITICAL || type == DamageType::ABILITY_CRITICAL;
    label.SetFontSize(critical ? DAMAGE_TEXT_SIZE_CRITICAL : DAMAGE_TEXT_SIZE_NORMAL);
    // The shift is included so that a new number joins its column where it stands now.
    // DamageMotion then sets both coordinates from its curves.
    SetAnchoredPosition(*floating, {offsetX + _columnShift, AnchoredPosition(*floating).y});
    SetScale(*floating, 1);
    floating->routineData = New<FloatingTextRoutineData>();
    floating->routineData->floatingText = floating;
    // On a hidden canvas the text waits until the canvas shows.
    if (Owner().IsActiveInHierarchy()) {
        StartMotion(*floating);
    }
}

void SoldierDamageBehaviour::SetSoldierText(const std::string& text, FeedbackEnum kind)
{
    Ref<FloatingText> floating;
    if (kind == FeedbackEnum::STANDARD_TEXT) {
        // A new standard text takes over the registered one instead of adding another. Other kinds
        // take a text of their own and queue by delay.
        floating = _feedbackFloatingText->texts.GetOr(static_cast<int>(kind), nullptr);
        if (!floating) {
            floating = TakeText(DamageType::NONE, _soldierTextTemplate);
            floating->Register(static_cast<int>(kind), *_feedbackFloatingText);
        }
    } else {
        floating = TakeText(DamageType::NONE, _soldierTextTemplate);
    }

    Engine::Text& label = *floating->textComponent;
    label.SetText(text);
    floating->elapsedTime = 0;
    label.SetFontSize(FEEDBACK_TEXT_SIZE);
    SetAnchoredPosition(*floating, {0, 0});
    label.Owner().SetActive(false);
    SetScale(*floating, 1);

    if (kind == FeedbackEnum::STANDARD_TEXT) {
        label.SetColor(_soldierTextColor);
    } else {
        label.SetColor(CustomColorHelper::SUN_YELLOW);
        floating->delayTime = NextTacticDelay();
        // The moment at which this text is due, which can lie ahead of now; NextTacticDelay
        // reckons from it.
        _lastTacticTextTime = floating->delayTime + Engine::Time::Now();
    }
    floating->routineData = New<FloatingTextRoutineData>();
    floating->routineData->floatingText = floating;
    floating->routineData->feedbackType = kind;
    if (Owner().IsActiveInHierarchy()) {
        StartMotion(*floating);
    }
}

void SoldierDamageBehaviour::EndDamageColumn()
{
    // A new column starts where the last one stood: its numbers still in the air would lie under the new one.
    const std::vector<Ref<FloatingText>> spawned = _currentFloatingTextSpawned;
    // Walks a copy, because EndMotion removes from the member list. Numbers without a routine are
    // left alone, as they still wait for OnEnable.
    for (const Ref<FloatingText>& floating : spawned) {
        const bool isFeedback = floating->routineData && floating->routineData->feedbackType;
        if (isFeedback || !floating->routine) {
            continue;
        }
        // Stopped first, or the coroutine would go on moving, and later release, a text that may
        // already show another number.
        StopRoutine(floating->routine);
        EndMotion(floating);
    }
}

std::optional<Rect> SoldierDamageBehaviour::ColumnInk(const Engine::Transform& frame) const
{
    std::optional<Rect> ink;
    const Engine::Transform& column = Owner().transform;
    // Turns the column's units into the frame's: with scales of 0.02 and 0.01 it is 2, so a shift
    // of 10 counts as 20.
    const float units = column.LossyScale().x / frame.LossyScale().x;
    for (const Ref<FloatingText>& floating : _currentFloatingTextSpawned) {
        Engine::Text* text = floating->textComponent.Get();
        const bool isFeedback = floating->routineData && floating->routineData->feedbackType;
        if (isFeedback || !text || !text->Owner().IsActiveInHierarchy() || text->GetColor().a <= 0) {
            continue;
        }
        // The figures and capitals, not the line with its leading.
        const float scale = text->Owner().transform.LocalScale().x * units;
        const Vector2 half = 0.5f * scale * Vector2(text->PreferredWidth(), INK_HEIGHT * float(text->FontSize()));
        const Vector2 place(frame.InverseTransformPoint(text->Owner().transform.Position()));
        // The shift is taken out, so the result is where the column would rest.
        // DamageColumnSpacing works out new shifts from that place; measuring the shifted one
        // would feed its own result back to it.
        const Vector2 centre = place - Vector2(_columnShift * units, 0);
        const Rect box = Rect::FromMinMax(centre - half, centre + half);
        ink = ink ? Rect::FromMinMax(Math::Min(ink->Min(), box.Min()), Math::Max(ink->Max(), box.Max())) : box;
    }
    return ink;
}

void SoldierDamageBehaviour::SetColumnShift(float shift)
{
    // The texts move by the difference, which keeps the offsets their curves gave them: from 10 to
    // 25 they move by 15. DamageMotion adds the stored value at its next step.
    const float change = shift - _columnShift;
    _columnShift = shift;
    for (const Ref<FloatingText>& floating : _currentFloatingTextSpawned) {
        const bool isFeedback = floating->routineData && floating->routineData->feedbackType;
        if (!isFeedback && floating->textComponent) {
            SetAnchoredPosition(*floating, AnchoredPosition(*floating) + Vector2(change, 0));
        }
    }
}

float SoldierDamageBehaviour::NextTacticDelay() const
{
    // Also when the last one is still to come: each waits its turn behind it.
    const float sinceLast = Engine::Time::Now() - _lastTacticTextTime;
    // With a spacing of 0.5 and three texts at time 10, the first waits 0 and sets the last time
    // to 10, the second waits 0.5 and sets 10.5, and the third finds sinceLast at -0.5 and waits
    // 1.
    return sinceLast < _delayBetweenTwoTexts ? _delayBetweenTwoTexts - sinceLast : 0;
}

void SoldierDamageBehaviour::ResetText()
{
    for (const Ref<FloatingText>& floating : _currentFloatingTextSpawned) {
        if (floating->textComponent) {
            floating->textComponent->SetText("");
        }
    }
}

const Ref<Engine::Template>& SoldierDamageBehaviour::TemplateOf(DamageType type) const
{
    switch (type) {
    case DamageType::NORMAL:
        return _soldierNormalDamageTextTemplate;
    // Both ability kinds share a template, but TakeText keeps them in separate stacks, since it
    // picks the stack by the type's name.
    case DamageType::ABILITY:
    case DamageType::ABILITY_CRITICAL:
        return _soldierAbilityCriticalTextTemplate;
    case DamageType::NORMAL_CRITICAL:
        return _soldierCriticalTextTemplate;
    case DamageType::HEAL:
        return _soldierHealTextTemplate;
    case DamageType::TRUE_DAMAGE:
        return _soldierTrueDamageTextTemplate;
    case DamageType::NONE:
        break;
    }
    return _soldierTextTemplate;
}

Ref<FloatingText> SoldierDamageBehaviour::TakeText(DamageType type, const Ref<Engine::Template>& original)
{
    const std::string name(EnumName(type));
    const Ref<FloatingTextStack> stack = FloatingTextStack::Of(name);
    Ref<FloatingText> floating = stack ? stack->Pop() : nullptr;
    if (floating && floating->textComponent) {
        floating->elapsedTime = 0;
        floating->delayTime = 0;
    } else {
        // A text lost with a canvas that went before it was detached is made anew.
        SceneObject& object = Instantiate(*original);
        floating = New<FloatingText>(&object.RequireComponent<Engine::Text>(), 0.0f);
    }
    SceneObject& object = floating->textComponent->Owner();
    // ReleaseText finds the stack by this name, so the object must keep it while the text is in
    // use.
    object.SetName(name);
    object.SetParent(&Owner());
    _currentFloatingTextSpawned.push_back(floating);
    return floating;
}

void SoldierDamageBehaviour::ReleaseText(FloatingText& floating, bool detach)
{
    const Ref<FloatingText> keep = &floating;
    floating.Free();
    if (!floating.textComponent) {
        return;
    }
    SceneObject& object = floating.textComponent->Owner();
    object.SetActive(false);
    const Ref<FloatingTextStack> stack = FloatingTextStack::Of(object.Name());
    if (!stack) {
        // Outside a battle there is no stack to return to.
        object.Destroy();
        return;
    }
    stack->Push(keep);
    // Without detaching, the text stays a child of this object while it lies in the stack;
    // TakeText gives it a new parent when it is next used.
    if (detach) {
        object.SetParent(nullptr);
    }
}

// The reference is taken by value, so the text outlives its removal from the list.
void SoldierDamageBehaviour::EndMotion(Ref<FloatingText> floating)
{
    ReleaseText(*floating, true);
    RemoveFirst(_currentFloatingTextSpawned, floating);
}

void SoldierDamageBehaviour::StartMotion(FloatingText& floating)
{
    // Keeps one motion per text: a standard text that is used again may still have its last one
    // running.
    StopRoutine(floating.routine);
    const Ref<FloatingText> keep = &floating;
    const bool isFeedback = floating.routineData && floating.routineData->feedbackType;
    floating.routine = StartRoutine(isFeedback ? FeedbackMotion(keep) : DamageMotion(keep));
}

Task<> SoldierDamageBehaviour::DamageMotion(Ref<FloatingText> floating)
{
    floating->textComponent->Owner().SetActive(true);
    const float end = _damageMoveYCurve.EndTime();
    // Without keys in the vertical curve the number ends at once. Otherwise that curve sets, in
    // seconds, how long all four are played.
    if (!_damageMoveYCurve.Keys().empty()) {
        const float side = floating->flipSide ? -1.0f : 1.0f;
        while (floating->textComponent && floating->elapsedTime < end) {
            const float t = floating->elapsedTime;
            // The side mirrors the curve for the blue team but not the shift: 12 on the curve with
            // a shift of 5 gives -12 + 5 = -7.
            const float x = side * _damageMoveXCurve.Evaluate(t) + _columnShift;
            SetAnchoredPosition(*floating, {x, _damageMoveYCurve.Evaluate(t) + floating->decalY});
            SetScale(*floating, _damageScaleCurve.Evaluate(t) * floating->increasedScale);
            floating->textComponent->SetAlpha(_damageAlphaCurve.Evaluate(t));
            floating->elapsedTime += Engine::Time::Delta();
            co_await EndOfFrame();
        }
    }
    EndMotion(floating);
}

Task<> SoldierDamageBehaviour::FeedbackMotion(Ref<FloatingText> floating)
{
    const FeedbackEnum kind = *floating->routineData->feedbackType;
    const Curve* scaleCurve = nullptr;
    const Curve* moveCurve = nullptr;
    const Curve* alphaCurve = nullptr;
    float duration = 0;
    if (kind == FeedbackEnum::ORDER_TACTIC_TEXT) {
        scaleCurve = &_tacticScaleCurve;
        moveCurve = &_tacticMoveCurve;
        alphaCurve = &_tacticAlphaCurve;
        duration = _tacticTextDuration;
    } else if (kind == FeedbackEnum::STANDARD_TEXT) {
        scaleCurve = &_scaleCurve;
        moveCurve = &_moveCurve;
        alphaCurve = &_alphaCurve;
        duration = _textDuration;
    }
    // The text was switched off by SetSoldierText, so it stays unseen until the delay has run out.
    while (floating->delayTime > 0) {
        floating->delayTime -= Engine::Time::Delta();
        co_await EndOfFrame();
    }
    if (floating->textComponent) {
        floating->textComponent->Owner().SetActive(true);
    }
    while (floating->textComponent && floating->elapsedTime < duration) {
        // These curves are read by the share of the duration, unlike the damage curves, which are
        // read in seconds: 0.5 s of a duration of 2 gives 0.25.
        const float u = floating->elapsedTime / duration;
        SetScale(*floating, scaleCurve->Evaluate(u));
        // A standard text changes its scale alone and stays where SetSoldierText put it.
        if (kind != FeedbackEnum::STANDARD_TEXT) {
            SetAnchoredPosition(*floating, {AnchoredPosition(*floating).x, moveCurve->Evaluate(u)});
            floating->textComponent->SetAlpha(alphaCurve->Evaluate(u));
        }
        floating->elapsedTime += Engine::Time::Delta();
        co_await EndOfFrame();
    }
    EndMotion(floating);
}

void SoldierDamageBehaviour::OnEnable()
{
    // Texts taken while the canvas was hidden play one after another.
    const float spacing = _moveCurve.EndTime();
    float elapsed = 0;
    const std::vector<Ref<FloatingText>> waiting = _currentFloatingTextSpawned;
    for (const Ref<FloatingText>& floating : waiting) {
        if (!floating->textComponent) {
            continue;
        }
        // A negative time has to count up to zero first, which holds the text back. With a spacing
        // of 1, three texts start at 0, -1 and -2.
        floating->elapsedTime = elapsed;
        elapsed -= spacing;
        StartMotion(*floating);
    }
}

void SoldierDamageBehaviour::OnDisable()
{
    // The member list is emptied here, so a later OnEnable does not start these texts again.
    const std::vector<Ref<FloatingText>> spawned = std::exchange(_currentFloatingTextSpawned, {});
    for (const Ref<FloatingText>& floating : spawned) {
        StopRoutine(floating->routine);
        // Left as children of this object, the texts are lost if it is destroyed, which is why
        // TakeText tests the component of what it pops.
        ReleaseText(*floating, false);
    }
}

void SoldierDamageBehaviour::OnDestroy()
{
    const std::vector<Ref<FloatingText>> spawned = std::exchange(_currentFloatingTextSpawned, {});
    for (const Ref<FloatingText>& floating : spawned) {
        // Detached, so that texts returned to a stack do not go down with this object.
        ReleaseText(*floating, true);
    }
    _feedbackFloatingText->texts = {};
}

} // namespace Halberd
