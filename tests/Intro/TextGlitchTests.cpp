/*
 * Tests the text jitter by placing a label at a known position and comparing where it goes.
 * Glitch() is called directly to sample its random range, while stepping frames tests how often it
 * fires by itself. A last test runs the component on an object that has no label.
 */
#include "Intro/TextGlitch.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

constexpr float frameSeconds = 1.0f / 64.0f;  // exact in binary, like the speed below

class TextGlitchTest : public ::testing::Test {
protected:
    TextGlitchTest()
    {
        Transform* canvas = GameObject::CreateWith<RectTransform>("Canvas")->transform();
        GameObject* object = GameObject::CreateWith<RectTransform>("Tagline", canvas);
        object->GetComponent<RectTransform>()->SetAnchoredPosition3D(start);
        label = object->AddComponent<TextLabel>();
        // Not white, so the white seen after a glitch must come from the glitch.
        label->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        glitch = object->AddComponent<TextGlitch>();
        // One jump every four frames.
        glitch->speed = 4 * frameSeconds;
    }

    Vector3 position() const { return label->transform()->localPosition(); }

    static constexpr Vector3 start{12.0f, -300.0f, 3.0f};
    TestHost host;
    TextLabel* label = nullptr;
    TextGlitch* glitch = nullptr;
};

TEST_F(TextGlitchTest, StaysWithinStrengthKeepsZAndFlickersWhite)
{
    glitch->strength = 7.5f;
    // The component has to record its original position first, since Glitch() offsets from that.
    host.Step(frameSeconds);
    ASSERT_EQ(glitch->originalPos(), start);
    float farthest = 0.0f;
    for (int call = 0; call < 2000; ++call) {
        glitch->Glitch();
        const Vector3 p = position();
        // Distance in the plane, because strength is the radius of a disc and not a limit for each
        // axis.
        farthest = std::max(farthest, std::hypot(p.x - start.x, p.y - start.y));
        ASSERT_EQ(p.z, start.z);
        const Color c = label->color();
        ASSERT_EQ(c.WithAlpha(1.0f), Color::White());
        ASSERT_GE(c.a, 0.7f);
        ASSERT_LE(c.a, 1.0f);
    }
    EXPECT_LE(farthest, 7.5f + 1e-4f);
    EXPECT_GT(farthest, 7.0f);  // the offsets reach across the disc
}

TEST_F(TextGlitchTest, JumpsAtOnceThenEverySpeedSecondsOfGameTime)
{
    int jumps = 0;
    Vector3 last = start;
    const auto countFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            host.Step(frameSeconds);
            // A jump is recognised by a changed position, so each one must land somewhere new to
            // be counted.
            if (position() != last)
                ++jumps;
            last = position();
        }
    };
    countFrames(64);
    // The first jump comes at once and the rest four frames apart: 1 + 15 * 4 = 61, which makes
    // 16.
    EXPECT_EQ(jumps, 16);  // frames 1, 5, ..., 61
    // At a time scale of 0 frames still run but no game time passes, so the count must stay the
    // same.
    Time::SetTimeScale(0.0f);
    countFrames(64);
    EXPECT_EQ(jumps, 16);
}

TEST(TextGlitchWithoutLabel, OnlyTheObjectMoves)
{
    TestHost host;
    GameObject* object = GameObject::CreateWith<RectTransform>("Empty");
    object->AddComponent<TextGlitch>();
    host.StepFrames(10);
    EXPECT_NE(object->transform()->localPosition(), Vector3{});
}

}  // namespace
