/*
 * Round-trips plain structs through JSON text and pins the rules at the edges. A struct takes part
 * by offering a static Members template that calls a visitor with each name and field; the same
 * list serves writing and reading, so the two can't drift apart. Reading is lenient about what is
 * absent, null or unknown but strict about types, and a type error names the path to the bad
 * value. Writing refuses values that JSON has no form for.
 */
#include "Platform/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using Platform::Json;

namespace {

struct Point {
    int32_t x = 0;
    float weight = 0.0f;

    // Self is deduced, so one template serves const objects as well as ones being filled. The
    // order of the visits is the order of the members in the text.
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("x", self.x);
        visit("weight", self.weight);
    }
};

struct Shape {
    // These defaults are not the types' zero values, so a test can tell a kept default from a
    // field that was reset.
    std::string name = "unnamed";
    bool closed = true;
    double area = 2.5;
    std::vector<Point> points;
    std::optional<Point> anchor;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit)
    {
        visit("name", self.name);
        visit("closed", self.closed);
        visit("area", self.area);
        visit("points", self.points);
        visit("anchor", self.anchor);
    }
};

TEST(PlatformJson, WritesCompactlyInMemberOrder)
{
    Shape shape;
    shape.name = "tam giác \"A\"";
    shape.closed = false;
    shape.points = {{1, 1.0f / 3.0f}, {-2, 0.0f}};
    // 1/3 takes just the digits needed to give the same float back, and a whole float keeps its
    // .0. An empty optional is written as null, not left out.
    EXPECT_EQ(Json::ToJson(shape),
              R"({"name":"tam giác \"A\"","closed":false,"area":2.5,)"
              R"("points":[{"x":1,"weight":0.33333334},{"x":-2,"weight":0.0}],"anchor":null})");
}

TEST(PlatformJson, ReadsBackWhatItWrote)
{
    Shape shape;
    shape.name = "hình";
    shape.points = {{7, 2.0f / 3.0f}};
    shape.anchor = Point{3, 0.1f};
    const Shape back = Json::FromJson<Shape>(Json::ToJson(shape));
    EXPECT_EQ(back.name, shape.name);
    ASSERT_EQ(back.points.size(), 1u);
    EXPECT_EQ(back.points[0].x, 7);
    // Exact equality, as no rounding is allowed on the way.
    EXPECT_EQ(back.points[0].weight, 2.0f / 3.0f);
    ASSERT_TRUE(back.anchor.has_value());
    EXPECT_EQ(back.anchor->weight, 0.1f);
}

TEST(PlatformJson, EveryFloatReadsBackAsTheSameFloat)
{
    std::vector<float> values = {0.0f, 1.0f, 1.0f / 3.0f, 2.0f / 3.0f, 0.1f, std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                                 std::nextafter(1.0f, 2.0f), std::nextafter(1.0f, 0.0f), -0.0f};
    // A fixed seed gives the same values on every run. Random bit patterns spread over all
    // exponents; those that are infinite or NaN are left out because they can't be written.
    std::mt19937 random(12345);
    while (values.size() < 50000) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (const float value : values) {
        const Point back = Json::FromJson<Point>(Json::ToJson(Point{0, value}));
        // Compares bits, since -0.0f == 0.0f would hide a lost sign.
        ASSERT_EQ(std::bit_cast<uint32_t>(back.weight), std::bit_cast<uint32_t>(value)) << value;
    }
}

TEST(PlatformJson, MissingNullAndUnknownMembersKeepDefaults)
{
    // One text for all the rules: name is null, extra is unknown, and closed, area and anchor are
    // absent.
    const Shape shape = Json::FromJson<Shape>(R"({"name":null,"extra":[1,2],"points":[null,{"x":4}]})");
    EXPECT_EQ(shape.name, "unnamed");
    EXPECT_TRUE(shape.closed);
    EXPECT_EQ(shape.area, 2.5);
    EXPECT_FALSE(shape.anchor.has_value());
    ASSERT_EQ(shape.points.size(), 2u);
    EXPECT_EQ(shape.points[0].x, 0);  // a null element is a default record
    EXPECT_EQ(shape.points[1].x, 4);
    EXPECT_EQ(shape.points[1].weight, 0.0f);
}

TEST(PlatformJson, AnyNumberFillsAFloat)
{
    struct Case {
        const char* number;
        float expected;
    };
    // 18446744073709551615 is 2^64 - 1, and the float nearest to it is 2^64. 1e300 is beyond a
    // float's range and becomes infinity on reading. For -0 the comparison accepts either zero.
    const Case cases[] = {{"1", 1.0f}, {"0", 0.0f}, {"-0", 0.0f}, {"1e0", 1.0f}, {"5E-1", 0.5f},
                          {"0.333333343267", 1.0f / 3.0f}, {"18446744073709551615", 18446744073709551615.0f},
                          {"1e300", std::numeric_limits<float>::infinity()}};
    for (const Case& c : cases) {
        const Point point = Json::FromJson<Point>(std::string(R"({"weight":)") + c.number + "}");
        EXPECT_EQ(point.weight, c.expected) << c.number;
    }
}

TEST(PlatformJson, IntegerMembersTakeWholeNumbersOnly)
{
    // What counts is the value, not the spelling: 3.0 and -4e1 are whole numbers.
    EXPECT_EQ(Json::FromJson<Point>(R"({"x":3.0})").x, 3);
    EXPECT_EQ(Json::FromJson<Point>(R"({"x":-4e1})").x, -40);
    // 2147483648 is one more than an int32_t can hold; strings and booleans are not converted.
    for (const char* text : {R"({"x":2.5})", R"({"x":2147483648})", R"({"x":-1e10})", R"({"x":"3"})",
                             R"({"x":true})"}) {
        EXPECT_THROW(Json::FromJson<Point>(text), Json::Error) << text;
    }
}

TEST(PlatformJson, BadTextFailsWithAClearError)
{
    struct Case {
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {{"", "parse error"},
                          {R"({"x":1)", "parse error"},
                          {"[1]", "the text must be an object"},
                          {R"({"name":5})", "'name' must be a string"},
                          {R"({"closed":1})", "'closed' must be true or false"},
                          {R"({"points":{}})", "'points' must be an array"},
                          {R"({"points":[{"x":1},{"weight":"a"}]})", "'points[1].weight' must be a number"}};
    for (const Case& c : cases) {
        try {
            Json::FromJson<Shape>(c.text);
            // Reached only when nothing was thrown. Otherwise the message must hold the fragment,
            // such as points[1].weight for the second element, counted from 0.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const Json::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(PlatformJson, RefusesToWriteWhatJsonCannotHold)
{
    // JSON numbers have no form for NaN or infinity.
    EXPECT_THROW(Json::ToJson(Point{0, std::numeric_limits<float>::quiet_NaN()}), Json::Error);
    EXPECT_THROW(Json::ToJson(Point{0, std::numeric_limits<float>::infinity()}), Json::Error);
    Shape shape;
    // The bytes 0xff and 0xfe never occur in valid UTF-8.
    shape.name = "\xff\xfe";
    EXPECT_THROW(Json::ToJson(shape), Json::Error);
}

}  // namespace
