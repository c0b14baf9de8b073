/*
 * Builds the demo scene for a test and gives tests short ways to reach into it. The constructor
 * registers and loads the scene, runs one frame and then looks up the controller, grid and wheel,
 * which the other methods rely on. A test next calls Start with a level, and only then can it look
 * for wheel buttons or spell words. Objects are reached by name or path through Find, on which the
 * rect and text helpers are built.
 */
#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/TextLabel.h"
#include "Scenes/DemoPortraitScene.h"
#include "Support/FindByName.h"
#include "WordConnect/Demo/Support/SpellOnWheel.h"

namespace ScreenTests {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

namespace {

constexpr const char* testSceneName = "Demo - Portrait (tests)";

}  // namespace

ScreenFixture::ScreenFixture()
{
    // Registration has to precede LoadScene, which finds the builder by this name.
    SceneManager::Register(testSceneName, [](Scene& scene) { Scenes::DemoPortraitScene::BuildWith(scene, Scenes::DemoPortraitScene::Options{{}, 0, {}}); });
    SceneManager::LoadScene(testSceneName);
    host.Step();
    controller = FindFirstObjectByType<WordConnectManager>();
    grid = FindFirstObjectByType<WordConnectGridManager>();
    wheel = FindFirstObjectByType<LetterInputUI>();
}

void ScreenFixture::Start(std::shared_ptr<WordConnectConfigurationData> level)
{
    controller->StartGame(std::move(level));
    host.StepFrames(3);  // layout, and the wheel's first arrangement
}

GameObject* ScreenFixture::Find(const std::string& path) const
{
    // "Canvas/Safe Area/Wheel Panel" is split into the root "Canvas" and the path "Safe Area/Wheel
    // Panel" below it. A name without a slash, such as "Hint Indicator", is searched for in the
    // whole tree of each root, and the first match wins.
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects()) {
        if (slash == std::string::npos) {
            if (GameObject* found = TestSupport::FindByName(root->transform(), path))
                return found;
            continue;
        }
        if (root->name() != rootName)
            continue;
        if (Transform* found = root->transform()->Find(path.substr(slash + 1)))
            return found->gameObject();
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with the
    // null returned here.
    ADD_FAILURE() << "no object " << path;
    return nullptr;
}

RectTransform* ScreenFixture::FindRect(const std::string& path) const { return static_cast<RectTransform*>(Find(path)->transform()); }

std::string ScreenFixture::TextOf(const std::string& path) const { return Find(path)->GetComponent<TextLabel>()->text(); }

LetterInputButton* ScreenFixture::Button(char16_t letter) const
{
    // The index of a letter here is also the index of its button on the wheel, so both lists must
    // keep the same order. For a letter that occurs twice, the first button is returned.
    const auto& letters = controller->AvailableLetters();
    for (size_t i = 0; i < letters.size(); ++i) {
        if (Text::EqualsIgnoreCase(std::u16string(1, letters[i].letter), std::u16string(1, letter)))
            return wheel->LetterInputs()[i].get();
    }
    ADD_FAILURE() << "no wheel button for " << Text::ToUtf8(letter);
    return nullptr;
}

void ScreenFixture::Spell(const std::u16string& letters, bool release)
{
    TestSupport::SpellOnWheel(driver, *controller, *wheel, letters, release);
}

}  // namespace ScreenTests
