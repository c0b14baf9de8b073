#pragma once

#include "Engine/Core/TestHost.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITestDriver.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Demo/Scripts/Support/ScratchData.h"
#include "WordConnect/Demo/Scripts/WordConnectGridManager.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ScreenTests {

// The real "Demo - Portrait" scene on a 720 × 1280 test host, without icons or a level of its own,
// for a fresh profile.
class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture();

    void Start(std::shared_ptr<Vyn::WordConnect::WordConnectConfigurationData> level);
    // The object of the scene with this name (anywhere below its roots), or a test failure.
    Engine::GameObject* Find(const std::string& path) const;
    Engine::RectTransform* FindRect(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    // The wheel button of `letter` (upper or lower case as the level has it).
    Vyn::WordConnect::Demo::LetterInputButton* Button(char16_t letter) const;
    Engine::Vector2 ScreenPointOf(const Engine::RectTransform& rect) const { return Engine::UITestDriver::Center(rect); }
    Engine::Vector2 ButtonPoint(char16_t letter) const { return ScreenPointOf(*Button(letter)->Rect()); }
    // Presses on the first letter, drags over the others and, when asked, releases on the last.
    void Spell(const std::u16string& letters, bool release = true);

    ScratchData data;  // before the scene, which reads the store
    Engine::TestHost host;
    Engine::UITestDriver driver{host};
    Vyn::WordConnect::WordConnectManager* controller = nullptr;
    Vyn::WordConnect::Demo::WordConnectGridManager* grid = nullptr;
    Vyn::WordConnect::Demo::LetterInputUI* wheel = nullptr;
};

}  // namespace ScreenTests
