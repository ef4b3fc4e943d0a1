/*
 * Builds a ring of chart parts from a template and lets callers colour, title and fill each part
 * by its index. Init has to run first: it creates the parts and keeps the fill image and the title
 * of each in two lists of equal length, which the other methods index. A part is turned by its
 * angle and moved outwards, and its title is turned back to read upright.
 */
#include "game/kit/toolkit/widgets/RadialChartWidget.h"

#include "base/math/Rotation.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <cmath>
#include <numbers>

namespace Halberd {
namespace {

/// Titles of parts nearer than this to the vertical axis sit above or below them, the others beside them.
constexpr float SIDE_THRESHOLD = 0.1f;

constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180;

} // namespace

void RadialChartWidget::Describe(TypeBuilder<RadialChartWidget>& type)
{
    type.Field("nbParts", &Self::_nbParts);
    type.Field("radius", &Self::_radius);
    type.Field("titleDistance", &Self::_titleDistance);
    type.Field("partTemplate", &Self::_partTemplate).Required();
}

Color RadialChartWidget::GetPartColor(int partNumber)
{
    // The tests go upwards and each sees what the one before left over: 3 fails the first, passes
    // the second and gets the support colour.
    if (partNumber <= 1) {
        return CustomColorHelper::SOLDIER_DAMAGE;
    }
    if (partNumber <= 3) {
        return CustomColorHelper::SOLDIER_SUPPORT;
    }
    if (partNumber <= 5) {
        return CustomColorHelper::SOLDIER_TANKINESS;
    }
    return CustomColorHelper::PUR_WHITE;
}

void RadialChartWidget::Init()
{
    // A negative count becomes 0 here, since assign takes an unsigned size and -1 would turn into
    // a huge one.
    _parts.assign(std::max(_nbParts, 0), nullptr);
    _titles.assign(std::max(_nbParts, 0), nullptr);
    // Also keeps the step below from dividing by zero.
    if (_nbParts < 1) {
        return;
    }
    // Whole degrees: 7 parts leave a wider gap between the last and the first.
    const int step = 360 / _nbParts;
    for (int i = 0; i < _nbParts; ++i) {
        const float angle = static_cast<float>(step * i);
        // The added 90 makes part 0 point up. With 4 parts the step is 90, so part 1 looks along
        // 180 degrees, which is the direction (-1, 0), to the left.
        const float radians = (angle + 90) * DEGREES_TO_RADIANS;
        const Vector2 direction = glm::normalize(Vector2(std::cos(radians), std::sin(radians)));

        Engine::SceneObject& part = Engine::Instantiate(*_partTemplate, &Owner());
        // The turn leaves out the added 90, so part 0 is not turned at all.
        part.transform.SetLocalRotation(Math::FromEuler(Vector3(0, 0, angle)));
        part.transform.SetLocalScale(Vector3(1));
        part.transform.SetLocalPosition(Vector3(direction * static_cast<float>(_radius), 0));

        const std::vector<Engine::Image*> images = part.GetComponentsInChildren<Engine::Image>();
        // The order of the images in the template counts, and at() throws if it has fewer than
        // two.
        images.at(0)->SetColor(CustomColorHelper::TILE_WHITE);
        _parts[i] = images.at(1);
        CustomText* title = part.GetComponentInChildren<CustomText>();
        _titles[i] = title;
        // Has to follow SetLocalRotation, because PlaceTitle undoes the rotation it finds on the
        // title's parent.
        PlaceTitle(*title, direction);
    }
}

void RadialChartWidget::PlaceTitle(CustomText& title, Vector2 direction) const
{
    Engine::RectTransform& place = title.GetRectTransform();
    // The pivot is the side of the title that faces the ring, so a longer title grows away from
    // it: left of the ring that is its right edge, x = 1. The threshold also absorbs rounding, as
    // the cosine of 90 degrees is not exactly 0 in floats.
    if (direction.x < -SIDE_THRESHOLD) {
        place.SetPivot({1.0f, 0.5f});
        title.SetAlignment(Engine::Alignment::MIDDLE_CENTER);
    } else if (direction.x > SIDE_THRESHOLD) {
        place.SetPivot({0.0f, 0.5f});
        title.SetAlignment(Engine::Alignment::MIDDLE_CENTER);
    } else if (direction.y > 0) {
        title.SetAlignment(Engine::Alignment::LOWER_CENTER);
        place.SetPivot({0.5f, 0.0f});
    } else {
        title.SetAlignment(Engine::Alignment::UPPER_CENTER);
        place.SetPivot({0.5f, 1.0f});
    }
    // The offset runs along the turned part's own y axis, which points outwards, so one value
    // serves the whole ring.
    place.SetAnchoredPosition({0.0f, static_cast<float>(_titleDistance)});
    const Engine::SceneObject& parent = *title.Owner().Parent();
    // Cancels the parent's turn, for example -90 against 90; this relies on the title being a
    // direct child of the part.
    title.Owner().transform.SetLocalRotation(glm::inverse(parent.transform.LocalRotation()));
}

void RadialChartWidget::SetPart(int partNum, const std::string& title)
{
    // at() throws for an index outside the ring, and so for any index before Init.
    _parts.at(partNum)->SetColor(GetPartColor(partNum));
    _titles.at(partNum)->SetText(title);
}

void RadialChartWidget::RefreshPart(int partNum, float fillValue)
{
    _parts.at(partNum)->SetFillAmount(fillValue);
}

} // namespace Halberd
