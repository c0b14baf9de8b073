/*
 * Checks scene loading: held activation, replacement of scenes, unknown names and requests made in
 * the middle of a frame. Scenes are registered by name with a function that builds their objects,
 * and a load runs that function. LoadScene called between frames has taken effect when it returns,
 * while an asynchronous load advances with the host's steps.
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TestHost.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class Marker : public Behaviour {
public:
    ENGINE_COMPONENT(Marker)
};

class SceneTest : public ::testing::Test {
protected:
    // The body runs after host has been constructed, so the scenes are registered with the host
    // already in place.
    SceneTest()
    {
        SceneManager::Register("First", [](Scene&) { GameObject::Create("FirstRoot")->AddComponent<Marker>(); });
        SceneManager::Register("Second", [](Scene&) { GameObject::Create("SecondRoot"); });
    }
    TestHost host;
};

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed)
{
    SceneManager::SetSimulatedLoadSeconds("Second", 1.0);
    auto operation = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    operation->SetAllowSceneActivation(false);
    // Loading fills the first 0.9 of the progress: half of the simulated second gives 0.5 * 0.9 =
    // 0.45.
    host.StepSeconds(0.5f, 0.1f);
    EXPECT_NEAR(operation->progress(), 0.45f, 0.01f);
    // The load time is long over by now, yet progress stays at 0.9 and the scene cannot be found,
    // because activation is not allowed.
    host.StepSeconds(2.0f, 0.1f);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Second"), nullptr);

    int completions = 0;
    // Subscribing late is fine as long as the operation is not done. The counter also shows that
    // completion is reported once.
    operation->completed.Subscribe([&completions](AsyncOperation&) { ++completions; });
    operation->SetAllowSceneActivation(true);
    host.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    ASSERT_NE(SceneManager::GetSceneByName("Second"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Second")->GetRootGameObjects().size(), 1u);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects)
{
    SceneManager::LoadScene("First");
    GameObject* keeper = GameObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    // Ref reads as null once its target is destroyed, so it can be tested after the load, where a
    // raw pointer would dangle.
    Ref<GameObject> keeperRef = keeper;
    Ref<Marker> marker = FindFirstObjectByType<Marker>();
    ASSERT_TRUE(marker);

    SceneManager::LoadScene("Second");
    EXPECT_FALSE(marker);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_EQ(SceneManager::GetSceneByName("First"), nullptr);
}

TEST_F(SceneTest, UnknownSceneGivesNoOperation)
{
    // Must exist before the call whose message it is to catch.
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(SceneTest, LoadRequestedDuringAFrameHappensAtItsEnd)
{
    // Requests the load from its own Update, while its object belongs to the scene being replaced.
    // It disables itself so that the request is made once.
    struct Loader : Behaviour {
        ENGINE_COMPONENT(Loader)
        void Update() override { SceneManager::LoadScene("Second"); SetEnabled(false); }
    };
    SceneManager::LoadScene("First");
    FindFirstObjectByType<Marker>()->gameObject()->AddComponent<Loader>();
    host.Step();  // Start
    host.Step();  // Update requests the load
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
}

}  // namespace
