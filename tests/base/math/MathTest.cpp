/*
 * Pins down the numeric conventions of the math library: rounding, angles, rotations, colors,
 * shapes, curves and random draws. Most expected values can be worked out by hand, and vectors are
 * compared through IsNear with a tolerance. Rotations built from Euler angles are also compared
 * bit for bit with a product of three single turns. The random tests run two generators from one
 * seed side by side, so both must advance in step.
 */
#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Frustum.h"
#include "base/math/Gradient.h"
#include "base/math/Random.h"
#include "base/math/Rotation.h"

#include <array>
#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <gtest/gtest.h>
#include <set>

namespace Base {
namespace {

using namespace Math;

// Returns a result rather than a bool so that a failure prints both vectors. A distance that is
// not a number fails too, since the comparison is then false.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    if (Distance(actual, expected) < tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << ToText(actual) << " is not " << ToText(expected);
}

TEST(ScalarTest, ConversionsRoundToEvenAndSaturate)
{
    // Ties go to the even neighbor, values beyond the range stop at its nearest end, and a value
    // that is not a number becomes 0.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(TruncateToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(-INFINITE), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt64(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(CeilToInt(std::nan("")), 0);
}

TEST(ScalarTest, AnglesTakeTheShortWay)
{
    // From 350 to 10 the plain difference is -340, and adding a full turn gives 20. In the last
    // case the short way from 10 to 300 is -70, of which 30 are allowed: 10 - 30 = -20, which is
    // not wrapped to 340.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, -730), -20);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 300, 30), -20);
}

TEST(ScalarTest, SmoothDampArrivesWithoutOvershooting)
{
    float value = 0;
    // SmoothDamp reads and updates the velocity in each call, so it has to live outside the loop.
    // The 120 frames make two seconds, more than six times the smoothing time of 0.3.
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float next = SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
        ASSERT_GE(next, value);
        ASSERT_LE(next, 10);
        value = next;
    }
    EXPECT_NEAR(value, 10, 0.01);
}

TEST(RotationTest, FollowsTheConventionsOfTheAxes)
{
    EXPECT_TRUE(IsNear(FromEuler(0, 90, 0) * FORWARD, RIGHT));
    EXPECT_TRUE(IsNear(FromEuler(90, 0, 0) * FORWARD, DOWN));
    // Roll comes first, then pitch, then yaw: right turns to up, up to forward, and forward back
    // to right. Another order would end elsewhere.
    EXPECT_TRUE(IsNear(FromEuler(90, 90, 90) * RIGHT, RIGHT));
    EXPECT_FLOAT_EQ(SignedAngle(FORWARD, RIGHT, UP), 90);
    EXPECT_TRUE(IsNear(ToEuler(LookRotation({-1, 0, 0})), {0, 270, 0}, 0.01f));
    // Scale, rotation and translation apply in that order: forward (0, 0, 1) grows to (0, 0, 2),
    // turns to (2, 0, 0) and moves to (3, 2, 3).
    EXPECT_TRUE(IsNear(TransformPoint(Compose({1, 2, 3}, FromEuler(0, 90, 0), {1, 1, 2}), FORWARD), {3, 2, 3}));
}

TEST(RotationTest, EulerAnglesReadBack)
{
    EXPECT_TRUE(IsNear(ToEuler(FromEuler(-20, 200, 45)), {340, 200, 45}, 0.01f));
    // At a pitch of 90 or -90 yaw and roll turn about the same line, and a pitch of 170 can also
    // be written with other angles. The rotations are therefore compared, not the three numbers.
    for (const Vector3& angles : {Vector3(90, 30, 10), Vector3(-90, 100, 40), Vector3(170, 5, 300)}) {
        EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.2f) << ToText(angles);
    }
}

/// Bit for bit, so that a signed zero counts: animation turns bones this way, and a fight must not change with it.
bool IsSameToTheBit(Quaternion a, Quaternion b)
{
    const auto bits = [](Quaternion q) {
        return std::array{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y), std::bit_cast<uint32_t>(q.z),
                          std::bit_cast<uint32_t>(q.w)};
    };
    return bits(a) == bits(b);
}

TEST(RotationTest, EulerAnglesTurnAsTheirThreeAxesDoToTheBit)
{
    const auto turn = [](float degrees, Vector3 axis) { return glm::angleAxis(degrees * DEGREES_TO_RADIANS, axis); };
    const Vector3 table[] = {
        {0, 0, 0},          {-0.0f, 0, -0.0f},     {0, -0.0f, 90}, {-37.5f, 200, 0}, {1e-30f, -0.0f, 1e-30f},
        {720.25f, -90, 45}, {-1e-3f, 359.9f, -180}};
    for (const Vector3& angles : table) {
        // A product of quaternions applies from right to left, so this is roll, pitch, yaw.
        // Floating-point products depend on their grouping, so a rearranged formula could differ
        // in the last bit.
        const Quaternion expected = turn(angles.y, UP) * turn(angles.x, RIGHT) * turn(angles.z, FORWARD);
        EXPECT_TRUE(IsSameToTheBit(FromEuler(angles), expected)) << ToText(angles);
        // The axis (0, 3, 4) has length 5, which shows that AngleAxis normalizes it.
        EXPECT_TRUE(IsSameToTheBit(AngleAxis(angles.y, {0, 3, 4}), turn(angles.y, Normalize(Vector3(0, 3, 4)))))
            << ToText(angles);
    }
}

TEST(RotationTest, DegenerateDirectionsGiveSoundRotations)
{
    // A vector this short counts as having no direction and gives zero instead of a unit vector.
    EXPECT_EQ(Normalize(Vector3(1e-6f, 0, 0)), ZERO);
    EXPECT_EQ(LookRotation(ZERO), IDENTITY);
    EXPECT_EQ(FromToRotation(ZERO, UP), IDENTITY);
    for (const Vector3& direction : {UP, DOWN, BACK, RIGHT}) {
        EXPECT_TRUE(IsNear(LookRotation(direction) * FORWARD, direction));
        // Opposite directions have no single axis between them, as their cross product is zero, so
        // one has to be chosen.
        EXPECT_TRUE(IsNear(FromToRotation(direction, -direction) * direction, -direction));
    }
    EXPECT_TRUE(IsNear(FromToRotation(FORWARD, BACK) * UP, UP));
}

TEST(RotationTest, TurnsAreLimitedAndTakeTheShortWay)
{
    // A yaw of 270 is 90 the other way. A step of 30 thus lands on 330, a limit of 100 reaches the
    // target exactly, and half the way is 315.
    const Quaternion target = FromEuler(0, 270, 0);
    EXPECT_NEAR(ToEuler(RotateTowards(IDENTITY, target, 30)).y, 330, 0.01);
    EXPECT_EQ(RotateTowards(IDENTITY, target, 100), target);
    EXPECT_NEAR(ToEuler(Lerp(IDENTITY, target, 0.5f)).y, 315, 0.01);
    // The length is interpolated along with the direction: halfway between 1 and 3 is 2.
    EXPECT_TRUE(IsNear(Slerp(FORWARD, RIGHT * 3.0f, 0.5f), Normalize(FORWARD + RIGHT) * 2.0f));
}

TEST(ColorTest, HtmlTextReadsBack)
{
    // In the short form each digit is doubled, so F008 becomes FF000088, and a color without alpha
    // is opaque.
    for (const auto& [text, rgba] : {std::pair{"#1a2B3c", "1A2B3CFF"}, {"#F008", "FF000088"}, {"Orange", "FFA500FF"}}) {
        EXPECT_EQ(Color::FromHtml(text).value().ToHtmlRgba(), rgba);
    }
    // The last text has eight characters after the hash, as a color with alpha does, but a sign is
    // not a hex digit.
    for (const char* text : {"", "#", "#12345", "#12345G", "112233", "#-1234567"}) {
        EXPECT_FALSE(Color::FromHtml(text)) << text;
    }
    EXPECT_EQ(Color(2, -1, 0.5f).ToHtmlRgb(), "FF0080");
}

TEST(ShapeTest, RaysMeetBoxesAndPlanesAheadOfThem)
{
    const Bounds box({0, 0, 5}, {2, 2, 2});
    // The box is given by center and full size, so its near face lies at z = 5 - 1 = 4.
    EXPECT_EQ(box.Raycast({{1, 0, 0}, FORWARD}), 4.0f);
    EXPECT_FALSE(box.Raycast({ZERO, BACK}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, FORWARD}));

    const Plane ground = Plane::FromPoints(ZERO, FORWARD, RIGHT);
    EXPECT_EQ(ground.normal, UP);
    EXPECT_EQ(ground.Raycast({{0, 3, 0}, DOWN}), 3.0f);
    EXPECT_FALSE(ground.Raycast({{0, 3, 0}, RIGHT}));
}

TEST(ShapeTest, AFrustumKeepsTheBoxesThatReachIntoIt)
{
    // With a field of view of 90 degrees the half width equals the depth. The box around x = 6 has
    // a corner at x = 5, z = 6, which is inside. Around x = 8 it starts at x = 7, beyond the 6
    // reached at its far side.
    const Frustum frustum = Frustum::FromMatrix(glm::perspectiveLH_NO(PI / 2, 1.0f, 1.0f, 10.0f));
    EXPECT_TRUE(frustum.Intersects({{6, 0, 5}, {2, 2, 2}}));
    for (const Vector3& center : {Vector3(8, 0, 5), Vector3(0, -8, 5), Vector3(0, 0, -1), Vector3(0, 0, 12)}) {
        EXPECT_FALSE(frustum.Intersects({center, {2, 2, 2}})) << ToText(center);
    }
}

TEST(CurveTest, InterpolatesBetweenKeysAndHoldsOutsideThem)
{
    EXPECT_FLOAT_EQ(Curve::Linear(1, 0, 3, 8).Evaluate(1.5f), 2);
    // The smooth step 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Linear(1, 0, 3, 8).Evaluate(9), 8);
    // The keys are given out of order and still work by time. An infinite tangent holds the value
    // 5 up to the next key.
    EXPECT_EQ(Curve({{1, 7}, {0, 5, 0, INFINITE}}).Evaluate(0.9f), 5);
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_EQ(Gradient({{1, Color::WHITE}, {0, Color::BLACK}}).Evaluate(0.5f), Color::GRAY);
}

TEST(RandomTest, DrawsRepeatWithTheSeedAndKeepToTheirRange)
{
    Random random(7);
    Random twin(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        // The upper end is excluded: 3 is not drawn, and an empty range gives its lower end.
        const int value = random.Range(-2, 3);
        ASSERT_EQ(value, twin.Range(-2, 3));
        drawn.insert(value);
    }
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(0, 0), 0);
    EXPECT_NEAR(Length(random.OnUnitSphere()), 1, 1e-5);
}

TEST(RandomTest, SkippingDrawsLeavesTheGeneratorWhereDrawingThemWould)
{
    Random drawing(11);
    Random skipping(11);
    for (int count : {0, 1, 3, 1000}) {
        for (int draw = 0; draw < count; ++draw) {
            drawing.Value();
        }
        skipping.Skip(count);
        // The comparison itself takes a draw from both generators, so they stay level and each
        // count starts from a later state.
        ASSERT_EQ(skipping.NextBits(), drawing.NextBits()) << count;
    }
}

} // namespace
} // namespace Base
