/*
 * Tests small helpers that do not depend on one another: GUID parsing, random numbers, animation
 * curves, Vietnamese text and a stopwatch. Most compare a call with a known result. Random keeps
 * one shared state, which InitState sets, and the stopwatch reads a clock that TestHost moves by
 * hand.
 */
#include "Engine/Core/AnimationCurve.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Stopwatch.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

TEST(GuidTest, ParsesTheAcceptedFormsOnly)
{
    const std::string n = "0f8fad5bd9cb469fa16570867728950e";
    // The refused forms include mismatched brackets, a last group one digit short and a g in place
    // of a hex digit. Accepted forms must lead back to the same lower-case text, whatever their
    // case, hyphens or brackets.
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {n, true},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}", true},
        {"(0f8fad5b-d9cb-469f-a165-70867728950e)", true},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e)", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950", false},
        {"0f8fad5bd9cb469fa16570867728950g", false},
        {"guest", false},
        {"abc", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Guid::Parse(c.text).has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(Guid::Parse(c.text)->ToStringN(), n);
            EXPECT_EQ(Guid::Parse(c.text)->ToStringD(), "0f8fad5b-d9cb-469f-a165-70867728950e");
        }
    }
    const Guid fresh = Guid::NewGuid();
    // Index 12 is the first digit of the third group, which holds the version; 4 marks a random
    // GUID.
    EXPECT_EQ(fresh.ToStringN()[12], '4');
    EXPECT_NE(fresh, Guid::NewGuid());
}

TEST(RandomTest, RangesHoldTheirBounds)
{
    // A fixed seed gives the same 10000 draws on each run, so the checks for seen bounds cannot
    // fail by chance.
    Random::InitState(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        // The upper bound of an integer range is excluded: 0, 1 and 2 can come up, 3 cannot.
        // Value, by contrast, may reach 1.
        const int r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        sawLow |= r == 0;
        sawHigh |= r == 2;
        const float f = Random::Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        const Vector2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives back its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndHeldOutside)
{
    // A key is a time, a value and two slopes. Slopes of 1 between (0, 0) and (1, 1) reduce the
    // Hermite curve to a straight line; outside the keys the nearest end value holds.
    const AnimationCurve linear({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(9), 1);
    const AnimationCurve flat({{0, 1, 0, 0}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(flat.Evaluate(1), 0.5f);  // smoothstep midpoint
    // At a quarter of the way smoothstep is 3/16 - 2/64 = 0.15625, so the curve stands at 0.84375.
    // A straight line would give 0.75 and fail here.
    EXPECT_GT(flat.Evaluate(0.5f), 0.8f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
}

TEST(TextTest, VietnameseCasingLettersAndConversion)
{
    EXPECT_EQ(Text::ToUpper(u"đặng ổn"), u"ĐẶNG ỔN");
    EXPECT_EQ(Text::ToLower(u"NGHIÊM Ỷ"), u"nghiêm ỷ");
    EXPECT_EQ(Text::ToUtf16("Ổn định"), u"Ổn định");
    EXPECT_EQ(Text::ToUtf8(u"Đặng"), "Đặng");
    EXPECT_TRUE(Text::IsLetter(u'ư'));
    EXPECT_FALSE(Text::IsLetter(u'1'));
    EXPECT_FALSE(Text::IsLetter(u' '));
    EXPECT_TRUE(Text::EqualsIgnoreCase(u"Nhà", u"NHÀ"));
    // Ignoring case does not mean ignoring marks.
    EXPECT_FALSE(Text::EqualsIgnoreCase(u"nhà", u"nha"));
    EXPECT_TRUE(Text::IsNfc(u"nhà"));
    // Here the accent is a separate combining character after the a, which NFC would join into one
    // letter.
    EXPECT_FALSE(Text::IsNfc(u"nha\u0300"));
}

TEST(TextTest, BaseLettersDropEveryMark)
{
    // Results are lower case even for capitals. The đ has no Unicode decomposition, so stripping
    // combining marks alone would not turn it into d.
    const std::vector<std::pair<char16_t, char16_t>> cases{
        {u'ấ', u'a'}, {u'Ầ', u'a'}, {u'â', u'a'}, {u'ă', u'a'}, {u'ự', u'u'}, {u'ơ', u'o'},
        {u'đ', u'd'}, {u'Đ', u'd'}, {u'b', u'b'}, {u'B', u'b'},
    };
    for (const auto& [letter, base] : cases)
        EXPECT_EQ(Text::BaseLetter(letter), base) << Text::ToUtf8(letter);
}

TEST(StopwatchTest, MeasuresRealTimeOnlyWhileRunning)
{
    TestHost host;
    Stopwatch watch;
    watch.Start();
    host.AdvanceRealTime(2.0);
    watch.Stop();
    host.AdvanceRealTime(30.0);
    // Starting again adds to the 2 s already measured; the 30 s spent stopped do not count.
    watch.Start();
    host.AdvanceRealTime(0.5);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 2.5);
    watch.Restart();
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 0.0);
    watch.RestartFrom(12.25);  // a measurement taken up again
    host.AdvanceRealTime(0.75);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 13.0);
}

}  // namespace
