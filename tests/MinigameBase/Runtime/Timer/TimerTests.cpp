#include "Engine/Core/GameObject.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITestDriver.h"
#include "MinigameAdvertisements/Runtime/MinigameAdHandler.h"
#include "MinigameBase/Runtime/BackgroundMover/BackgroundMover.h"
#include "MinigameBase/Runtime/UI/UIFlip.h"
#include "MinigameBase/Runtime/Handles/MoveHandle.h"
#include "MinigameBase/Runtime/Timer/Timer.h"
#include "MinigameBase/Runtime/Timer/TimerUI.h"
#include "Platform/FileSystem.h"
#include "Platform/PlayerPrefs.h"
#include "WebTestSupport/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace ShellTests {
namespace {

using namespace Engine;
using namespace Vyn::MinigameBase;

// ---- timer ----

TEST(TimerTest, ResumeWhileRunningChangesNothingAndBeginStartsAgain)
{
    TestHost host;
    auto* timer = GameObject::Create("Timer")->AddComponent<Timer::Timer>();
    timer->Begin();
    host.AdvanceRealTime(2.0);
    timer->Resume();
    EXPECT_DOUBLE_EQ(timer->TimePassed().count(), 2.0);
    timer->Pause();
    host.AdvanceRealTime(3.0);
    EXPECT_DOUBLE_EQ(timer->TimePassed().count(), 2.0);
    timer->Resume();
    host.AdvanceRealTime(1.0);
    EXPECT_DOUBLE_EQ(timer->TimePassed().count(), 3.0);
    timer->Begin();
    EXPECT_DOUBLE_EQ(timer->TimePassed().count(), 0.0);
}

TEST(TimerTest, TheTextShowsMinutesAndSecondsWithoutHours)
{
    EXPECT_EQ(Timer::TimerUI::Format(Timer::ITimer::Duration(3600 + 5 * 60 + 3)), "05:03");
    EXPECT_EQ(Timer::TimerUI::Format(Timer::ITimer::Duration(65.9)), "01:05");
    EXPECT_EQ(Timer::TimerUI::Format(Timer::ITimer::Duration(0)), "00:00");
}

TEST(TimerTest, TheViewShowsTheTimeOneSecondAfterItIsEnabled)
{
    TestHost host;
    GameObject* object = GameObject::CreateWith<RectTransform>("Timer");
    object->SetActive(false);
    object->AddComponent<Timer::Timer>();
    auto* label = object->AddComponent<TextLabel>();
    auto* view = object->AddComponent<Timer::TimerUI>();
    view->SetText(label);
    view->SetStartWhenEnabled(true);
    object->SetActive(true);
    host.StepSeconds(0.9f);
    EXPECT_EQ(label->text(), "");
    host.StepSeconds(0.2f);
    EXPECT_EQ(label->text(), "00:01");
    host.StepSeconds(64.0f);
    EXPECT_EQ(label->text(), "01:05");
}

TEST(TimerTest, AViewWithoutTextLogsAnError)
{
    TestHost host;
    LogCapture log;
    GameObject* object = GameObject::Create("Timer");
    object->SetActive(false);
    object->AddComponent<Timer::Timer>();
    object->AddComponent<Timer::TimerUI>();
    object->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Error, Timer::TimerUI::MissingTextError), 1u);
}

// ---- flip ----

TEST(UIFlipTest, EachFlagMovesTheQuadsPositionsOnly)
{
    TestHost host;
    auto* flip = GameObject::Create("Flip")->AddComponent<UI::UIFlip>();
    using Positions = std::vector<Vector3>;
    const struct {
        UI::FlipType type;
        Positions expected;
    } cases[] = {
        {UI::FlipType::FLIP_X, {{10, 0, 0}, {10, 20, 0}, {0, 20, 0}, {0, 0, 0}}},
        {UI::FlipType::FLIP_Y, {{0, 20, 0}, {0, 0, 0}, {10, 0, 0}, {10, 20, 0}}},
        {UI::FlipType::CLOCKWISE, {{0, 20, 0}, {10, 20, 0}, {10, 0, 0}, {0, 0, 0}}},
        {UI::FlipType::COUNTER_CLOCKWISE, {{10, 0, 0}, {0, 0, 0}, {0, 20, 0}, {10, 20, 0}}},
        {UI::FlipType::FLIP_X | UI::FlipType::FLIP_Y, {{10, 20, 0}, {10, 0, 0}, {0, 0, 0}, {0, 20, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        VertexHelper mesh;
        mesh.AddQuad({0, 0}, {10, 20}, Color::White(), {0, 0}, {1, 1});
        const std::vector<UIVertex> before = mesh.vertices();
        flip->SetFlipType(c.type);
        flip->ModifyMesh(mesh);
        for (int i = 0; i < 4; ++i) {
            const UIVertex& vertex = mesh.vertices()[static_cast<size_t>(i)];
            EXPECT_EQ(vertex.position, c.expected[static_cast<size_t>(i)]) << "vertex " << i;
            EXPECT_EQ(vertex.uv, before[static_cast<size_t>(i)].uv);
        }
    }
}

// ---- background ----

TEST(BackgroundMoverTest, ThePatternsUvMovesAgainstItsDirectionBySpeedTimesFrameTime)
{
    const struct {
        Background::PatternDirection direction;
        Vector2 offset;
    } cases[] = {
        {Background::PatternDirection::NORTH, {0, -1}},     {Background::PatternDirection::EAST, {-1, 0}},
        {Background::PatternDirection::SOUTH, {0, 1}},      {Background::PatternDirection::WEST, {1, 0}},
        {Background::PatternDirection::NORTHEAST, {-1, -1}}, {Background::PatternDirection::NORTHWEST, {1, -1}},
        {Background::PatternDirection::SOUTHEAST, {-1, 1}}, {Background::PatternDirection::SOUTHWEST, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Background::BackgroundMover::Offset(c.direction, 1.0f), c.offset) << static_cast<int>(c.direction);

    TestHost host;
    GameObject* object = GameObject::CreateWith<RectTransform>("Pattern");
    auto* pattern = object->AddComponent<RawImage>();
    pattern->SetUvRect({0, 0, 2, 3});
    object->AddComponent<Background::BackgroundMover>()->SetPattern(pattern, 0.5f, Background::PatternDirection::NORTHWEST);
    host.StepFrames(2, 0.1f);
    EXPECT_NEAR(pattern->uvRect().x, 0.1f, 1e-5f);
    EXPECT_NEAR(pattern->uvRect().y, -0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(pattern->uvRect().width, 2.0f);
    EXPECT_FLOAT_EQ(pattern->uvRect().height, 3.0f);
}

// ---- handles ----

TEST(MoveHandleTest, OnAnOverlayCanvasTheElementFollowsTheDrag)
{
    TestHost host;
    UITestDriver driver(host);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* element = GameObject::CreateWith<RectTransform>("Element", canvas->transform());
    static_cast<RectTransform*>(element->transform())->SetSizeDelta({120, 120});
    element->AddComponent<Image>();
    auto* handle = element->AddComponent<Handles::MoveHandle>();
    Vector2 dragged;
    handle->Drag.Subscribe([&dragged](PointerEventData& data) { dragged += data.delta; });
    host.Step();
    const Vector3 start = element->transform()->position();
    const Vector2 from = UITestDriver::Center(*static_cast<RectTransform*>(element->transform()));
    driver.Drag(from, from + Vector2{60, 40}, 10);
    EXPECT_GT(dragged.x, 0.0f);
    EXPECT_NEAR(element->transform()->position().x - start.x, dragged.x, 1e-3f);
    EXPECT_NEAR(element->transform()->position().y - start.y, dragged.y, 1e-3f);
}

TEST(MoveHandleTest, AHandleOutsideACanvasWarns)
{
    TestHost host;
    LogCapture log;
    GameObject::CreateWith<RectTransform>("Loose")->AddComponent<Handles::MoveHandle>();
    host.Step();
    EXPECT_EQ(log.Count(LogLevel::Warning, Handles::MoveHandle::NotInCanvasWarning("Loose")), 1u);
}

// ---- advertisement hooks ----

class FakeMinigame : public Behaviour, public IMinigame<int, int> {
public:
    ENGINE_COMPONENT(FakeMinigame)
    bool IsPaused() const override { return paused; }
    bool IsGameActive() const override { return active; }
    void Pause() override { paused = true; }
    void Continue() override { paused = false; }
    void ForceFinish() override {}
    void SubscribeStarted(Delegate<> handler) override { Started.Subscribe(handler); }
    void UnsubscribeStarted(const Delegate<>& handler) override { Started.Unsubscribe(handler); }
    void SubscribeFinish(Delegate<int> handler) override { Finish.Subscribe(handler); }
    void UnsubscribeFinish(const Delegate<int>& handler) override { Finish.Unsubscribe(handler); }
    void StartGame(int) override
    {
        active = true;
        Started.Raise();
    }
    Event<> Started;
    Event<int> Finish;
    bool paused = false;
    bool active = false;
};

class FakeAd : public Advertisements::BaseAd, public Advertisements::ICompletable {
public:
    ENGINE_COMPONENT(FakeAd)
    void LoadAd(bool showOnLoad) override { loads.push_back(showOnLoad); }
    void ShowAd() override {}
    void SubscribeCompleted(Delegate<> handler) override { Completed.Subscribe(handler); }
    void UnsubscribeCompleted(const Delegate<>& handler) override { Completed.Unsubscribe(handler); }
    Event<> Completed;
    std::vector<bool> loads;
};

using AdHandler = Advertisements::MinigameAdHandler<int, int, FakeMinigame>;

class AdHandlerTest : public ::testing::Test {
protected:
    AdHandlerTest()
    {
        Platform::FileSystem::SetPersistentDataPath(folder.path());
        minigame = GameObject::Create("Minigame")->AddComponent<FakeMinigame>();
        GameObject* object = GameObject::Create("Ads");
        object->SetActive(false);
        ad = object->AddComponent<FakeAd>();
        handler = object->AddComponent<AdHandler>();
        handler->SetMinigameHost(minigame->gameObject());
        handler->SetInterval(3, "test");
        adObject = object;
    }
    ~AdHandlerTest() override
    {
        Platform::PlayerPrefs::CloseShared();
        Platform::FileSystem::SetPersistentDataPath({});
    }

    TestHost host;
    WebTestSupport::TempFolder folder;
    FakeMinigame* minigame = nullptr;
    FakeAd* ad = nullptr;
    AdHandler* handler = nullptr;
    GameObject* adObject = nullptr;
};

TEST_F(AdHandlerTest, AnAdEveryThirdStartCountingFromTheFirst)
{
    handler->SetShowOnStart(true, false);
    handler->SetShowOnFinish(false);
    adObject->SetActive(true);
    std::vector<int> requestedAt;
    for (int start = 1; start <= 7; ++start) {
        const size_t before = ad->loads.size();
        minigame->StartGame(0);
        minigame->Finish.Raise(0);
        if (ad->loads.size() > before)
            requestedAt.push_back(start);
    }
    EXPECT_EQ(requestedAt, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(Platform::PlayerPrefs::Shared().GetString(std::string(AdHandler::TypeName) + "_AD_INTERVAL_test"), "7");
    handler->ResetCounter();
    EXPECT_TRUE(handler->TryLoadAd());
}

TEST_F(AdHandlerTest, AnAdAtTheStartPausesTheGameUntilItCompletes)
{
    handler->SetShowOnStart(true, true);
    adObject->SetActive(true);
    minigame->StartGame(0);
    EXPECT_TRUE(minigame->paused);
    ad->Completed.Raise();
    EXPECT_FALSE(minigame->paused);
    EXPECT_EQ(ad->Completed.Count(), 0u);
}

TEST_F(AdHandlerTest, AnAdSetToLoadAndShowDoesSoWhenCreated)
{
    GameObject* object = GameObject::Create("Banner");
    object->SetActive(false);
    auto* banner = object->AddComponent<FakeAd>();
    banner->SetOnCreationAction(Advertisements::AdCreationAction::LoadAndShow);
    object->SetActive(true);
    EXPECT_EQ(banner->loads, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace ShellTests
