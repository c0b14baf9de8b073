/*
 * Runs the logo and title glitch animators through one shared suite, then checks adoption of
 * existing ghosts, a logo without a parent, and how the title's text reaches its ghosts. The
 * fixture builds a parent holding an element between two siblings, adds the animator to the
 * element and steps a TestHost so that frame work happens. Results are read back from two sides,
 * the parent's children by name and the animator's own accessors, which must agree. The rect and
 * the Image or TextLabel have to be in place before the animator, because adding it enables it and
 * applies the first pose at once.
 */
#include "Intro/GlitchLogoAnimator.h"
#include "Intro/GlitchTextAnimator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Neither coordinate is zero, so a pose written without the base, or a reset to the origin, fails
// the comparisons.
constexpr Vector2 basePosition{40.0f, -120.0f};

// What the two animators differ in, so that one set of tests covers both.
template <class TAnimator>
struct Variant;

// The animators name their ghost accessors differently (redImage here, redText for the title), so
// the typed tests go through V::red and V::cyan and never name either one.
template <>
struct Variant<GlitchLogoAnimator> {
    using Element = Image;
    // Used twice: as the element's object name and as the prefix of its ghosts' names, so "Logo"
    // leads to "Logo_RedGhost".
    static constexpr const char* name = "Logo";
    static Image* red(const GlitchLogoAnimator& a) { return a.redImage(); }
    static Image* cyan(const GlitchLogoAnimator& a) { return a.cyanImage(); }
};

template <>
struct Variant<GlitchTextAnimator> {
    using Element = TextLabel;
    static constexpr const char* name = "Title";
    static TextLabel* red(const GlitchTextAnimator& a) { return a.redText(); }
    static TextLabel* cyan(const GlitchTextAnimator& a) { return a.cyanText(); }
};

// The cast is unchecked. It holds only for components whose object has a RectTransform as its
// transform, as the objects made here with CreateWith<RectTransform> do.
RectTransform* RectOf(const Component* component) { return static_cast<RectTransform*>(component->transform()); }

// A canvas-like parent with one element between two unrelated siblings.
template <class TAnimator>
class GlitchAnimatorTest : public ::testing::Test {
protected:
    using V = Variant<TAnimator>;
    using Element = typename V::Element;

    GlitchAnimatorTest()
    {
        parent_ = GameObject::CreateWith<RectTransform>("Canvas")->transform();
        // With a sibling on each side the element starts at index 1. Ghosts appended after "After"
        // would get a higher index than the element and fail the drawing order check.
        GameObject::CreateWith<RectTransform>("Before", parent_);
        elementObject_ = GameObject::CreateWith<RectTransform>(V::name, parent_);
        GameObject::CreateWith<RectTransform>("After", parent_);
        auto* rect = elementObject_->template GetComponent<RectTransform>();
        rect->SetAnchoredPosition(basePosition);
        rect->SetSizeDelta({320.0f, 96.0f});
        element_ = elementObject_->template AddComponent<Element>();
    }

    // Adds the animator with its defaults (or `configure`d): it wakes and is enabled at once, so
    // the settings go in through a copy.
    TAnimator* Animate(void (*configure)(TAnimator&) = nullptr)
    {
        // A plain function pointer accepts only lambdas without captures; null leaves the defaults
        // alone.
        TAnimator settings;
        if (configure)
            configure(settings);
        return elementObject_->template AddComponent<TAnimator>(settings);
    }

    std::vector<GameObject*> ChildrenNamed(const std::string& objectName) const
    {
        // Collects every match instead of stopping at the first, so a duplicate ghost shows up as
        // a size of 2. Only direct children are searched, which is enough because ghosts are
        // siblings of the element.
        std::vector<GameObject*> found;
        for (Transform* child : parent_->children()) {
            if (child->gameObject()->name() == objectName)
                found.push_back(child->gameObject());
        }
        return found;
    }

    std::string RedName() const { return std::string(V::name) + "_RedGhost"; }
    std::string CyanName() const { return std::string(V::name) + "_CyanGhost"; }

    // As a member, the host is constructed before the constructor body creates the first object,
    // and it outlives the test body.
    TestHost host;
    Transform* parent_ = nullptr;
    GameObject* elementObject_ = nullptr;
    Element* element_ = nullptr;
};

using Animators = ::testing::Types<GlitchLogoAnimator, GlitchTextAnimator>;
// Each TYPED_TEST below is compiled once per type in the list. The fixture is then a dependent
// base class, which is why its members are reached through this-> or TestFixture.
TYPED_TEST_SUITE(GlitchAnimatorTest, Animators);

TYPED_TEST(GlitchAnimatorTest, MakesOneRedAndOneCyanGhostDrawnBehind)
{
    using V = typename TestFixture::V;
    TypeParam* animator = this->Animate();
    // Several frames are run, so that ghosts made anew on each frame would push the counts below
    // above 1.
    this->host.StepFrames(3);

    // These must be ASSERTs: front() is called on the same lists further down and is undefined on
    // an empty vector.
    ASSERT_EQ(this->ChildrenNamed(this->RedName()).size(), 1u);
    ASSERT_EQ(this->ChildrenNamed(this->CyanName()).size(), 1u);
    auto* red = V::red(*animator);
    auto* cyan = V::cyan(*animator);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(cyan, nullptr);
    EXPECT_EQ(red->gameObject(), this->ChildrenNamed(this->RedName()).front());
    EXPECT_EQ(cyan->gameObject(), this->ChildrenNamed(this->CyanName()).front());

    const int elementIndex = this->elementObject_->transform()->GetSiblingIndex();
    // Siblings are drawn in index order, so a lower index than the element's puts a ghost behind
    // it.
    EXPECT_LT(red->transform()->GetSiblingIndex(), elementIndex);
    EXPECT_LT(cyan->transform()->GetSiblingIndex(), elementIndex);
    EXPECT_FALSE(red->raycastTarget());
    EXPECT_FALSE(cyan->raycastTarget());
    // Alpha pulses with time, so it is forced to 1 on the actual colour and only red, green and
    // blue are compared.
    EXPECT_EQ(red->color().WithAlpha(1), (Color{1.0f, 0.1f, 0.3f, 1.0f}));
    EXPECT_EQ(cyan->color().WithAlpha(1), (Color{0.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(RectOf(red)->sizeDelta(), RectOf(this->element_)->sizeDelta());
    // The clones carry no animator of their own.
    EXPECT_EQ(FindObjectsByType<TypeParam>().size(), 1u);
}

TYPED_TEST(GlitchAnimatorTest, EnablingAgainFindsTheGhostsInsteadOfAddingMore)
{
    TypeParam* animator = this->Animate();
    // Two rounds, because ghosts could also pile up only from the second enabling onwards.
    for (int round = 0; round < 2; ++round) {
        animator->SetEnabled(false);
        animator->SetEnabled(true);
        this->host.Step();
    }
    EXPECT_EQ(this->ChildrenNamed(this->RedName()).size(), 1u);
    EXPECT_EQ(this->ChildrenNamed(this->CyanName()).size(), 1u);
    // Five children are "Before", the element, "After" and the two ghosts, so a stray object under
    // another name is caught as well.
    EXPECT_EQ(this->parent_->childCount(), 5);
}

TYPED_TEST(GlitchAnimatorTest, StartsAtTheTimeZeroPose)
{
    using V = typename TestFixture::V;
    // No frame is stepped in this test, so the values read below were written while the component
    // was being enabled.
    TypeParam* animator = this->Animate();
    // Enabling applies time 0: a = 0, b = 1, c = 0.
    EXPECT_FLOAT_EQ(RectOf(this->element_)->anchoredPosition().x, basePosition.x);
    // The base y of -120 plus 0.35 gives -119.65. The offset and the alphas are those
    // GlitchSettings gives for time 0, so what is tested here is that they reach the components.
    EXPECT_FLOAT_EQ(RectOf(this->element_)->anchoredPosition().y, basePosition.y + 0.35f);
    EXPECT_FLOAT_EQ(this->element_->color().a, 1.0f);
    EXPECT_FLOAT_EQ(V::red(*animator)->color().a, 0.525f);
    EXPECT_FLOAT_EQ(V::cyan(*animator)->color().a, 0.525f);
    const Vector2 red = RectOf(V::red(*animator))->anchoredPosition();
    const Vector2 cyan = RectOf(V::cyan(*animator))->anchoredPosition();
    EXPECT_FLOAT_EQ(red.y, basePosition.y + 0.35f);
    EXPECT_FLOAT_EQ(cyan.y, basePosition.y + 0.35f);
    EXPECT_FLOAT_EQ(basePosition.x - red.x, cyan.x - basePosition.x);  // split evenly either side
    // The even split above would also hold for a split of zero or with the sides swapped; this
    // rules out both.
    EXPECT_GT(cyan.x, red.x);
}

TYPED_TEST(GlitchAnimatorTest, WithoutAlphaAnimationTheAlphasAreTheColours)
{
    using V = typename TestFixture::V;
    TypeParam* animator = this->Animate([](TypeParam& a) {
        a.animateAlpha = false;
        a.mainColor = {1.0f, 1.0f, 1.0f, 0.8f};
        a.redColor = {1.0f, 0.1f, 0.3f, 0.3f};
        a.cyanColor = {0.0f, 1.0f, 1.0f, 0.65f};
    });
    // Forty steps of 0.037 s sweep 1.48 s of the animation, so a pulse that still touched alpha
    // would show in some frame. The colours are compared exactly because they should be copied,
    // not computed.
    for (int frame = 0; frame < 40; ++frame) {
        this->host.Step(0.037f);
        ASSERT_EQ(this->element_->color(), animator->mainColor);
        ASSERT_EQ(V::red(*animator)->color(), animator->redColor);
        ASSERT_EQ(V::cyan(*animator)->color(), animator->cyanColor);
    }
}

TYPED_TEST(GlitchAnimatorTest, DisablingPutsBackTheBasePositionAndScale)
{
    using V = typename TestFixture::V;
    // Differs from the unit scale, so putting back 1 instead of the element's own scale would
    // fail.
    const Vector3 scale{1.5f, 1.5f, 1.0f};
    this->elementObject_->transform()->SetLocalScale(scale);
    TypeParam* animator = this->Animate([](TypeParam& a) { a.animateScale = true; });

    this->host.StepSeconds(0.3f);
    // Guards the test itself: if the pose had not moved position and scale by now, finding them at
    // their base after disabling would prove nothing.
    ASSERT_NE(RectOf(this->element_)->anchoredPosition(), basePosition);
    ASSERT_NE(this->elementObject_->transform()->localScale(), scale);

    animator->SetEnabled(false);
    EXPECT_EQ(RectOf(this->element_)->anchoredPosition(), basePosition);
    EXPECT_EQ(this->elementObject_->transform()->localScale(), scale);
    // New ghosts start on the element, so that is their base too.
    EXPECT_EQ(RectOf(V::red(*animator))->anchoredPosition(), basePosition);
    EXPECT_EQ(RectOf(V::cyan(*animator))->anchoredPosition(), basePosition);
    // Frames that pass while the animator is disabled must not write a pose again.
    this->host.StepSeconds(0.3f);
    EXPECT_EQ(RectOf(this->element_)->anchoredPosition(), basePosition);
}

TYPED_TEST(GlitchAnimatorTest, RebuildReplacesTheGhosts)
{
    using V = typename TestFixture::V;
    TypeParam* animator = this->Animate();
    // Held as a Ref rather than a raw pointer, because it is tested after the object is destroyed
    // and must then read as false.
    const Ref<GameObject> oldRed = V::red(*animator)->gameObject();
    animator->RebuildGhostLayers();
    // The old ghosts go at the end of the frame; the next frame makes fresh ones.
    this->host.StepFrames(2);
    EXPECT_FALSE(oldRed);
    ASSERT_EQ(this->ChildrenNamed(this->RedName()).size(), 1u);
    ASSERT_EQ(this->ChildrenNamed(this->CyanName()).size(), 1u);
    // The accessor has to follow the replacement and not keep pointing at the destroyed ghost.
    EXPECT_EQ(V::red(*animator)->gameObject(), this->ChildrenNamed(this->RedName()).front());
}

TYPED_TEST(GlitchAnimatorTest, DestroyingTheGhostsMakesNewOnesNextFrame)
{
    TypeParam* animator = this->Animate();
    // Only the cyan ghost goes. The red one survives, and its count below shows that making the
    // missing ghost does not add a second red one.
    Destroy(this->ChildrenNamed(this->CyanName()).front());
    this->host.StepFrames(2);
    EXPECT_EQ(this->ChildrenNamed(this->CyanName()).size(), 1u);
    EXPECT_EQ(this->ChildrenNamed(this->RedName()).size(), 1u);
    EXPECT_NE(TestFixture::V::cyan(*animator), nullptr);
}

// Ghosts already in the scene are adopted by name; the title's moves onto the element.
TEST(GlitchAnimatorAdoption, GhostsFoundByNameAreUsed)
{
    TestHost host;
    Transform* canvas = GameObject::CreateWith<RectTransform>("Canvas")->transform();
    const auto make = [canvas](const char* name, Vector2 position) {
        GameObject* object = GameObject::CreateWith<RectTransform>(name, canvas);
        object->GetComponent<RectTransform>()->SetAnchoredPosition(position);
        return object;
    };
    // Far from basePosition, so it is visible whether an adopted ghost was moved onto its element.
    const Vector2 elsewhere{-30.0f, 200.0f};
    GameObject* logo = make("Logo", basePosition);
    logo->AddComponent<Image>();
    Image* logoRed = make("Logo_RedGhost", elsewhere)->AddComponent<Image>();
    GameObject* title = make("Title", basePosition);
    title->AddComponent<TextLabel>();
    TextLabel* titleRed = make("Title_RedGhost", elsewhere)->AddComponent<TextLabel>();

    // The animators come last, so the red ghosts already exist when they look for them by name.
    auto* logoAnimator = logo->AddComponent<GlitchLogoAnimator>();
    auto* titleAnimator = title->AddComponent<GlitchTextAnimator>();
    host.StepFrames(3);
    // Disabling puts the layers back on their base, so the title ghost's position can be compared
    // exactly, without the offset of the current pose.
    titleAnimator->SetEnabled(false);

    EXPECT_EQ(logoAnimator->redImage(), logoRed);
    EXPECT_EQ(titleAnimator->redText(), titleRed);
    // Logo, Title, their two existing red ghosts and two new cyan ones make six.
    EXPECT_EQ(canvas->childCount(), 6);  // only the cyan ghosts were made
    EXPECT_EQ(static_cast<RectTransform*>(titleRed->transform())->anchoredPosition(), basePosition);
}

TEST(GlitchAnimatorParentless, LogoWithoutParentGetsNoGhostsAndStaysPut)
{
    TestHost host;
    // Created without a parent. Ghosts are made as siblings of the element, so here there is
    // nowhere to put them.
    GameObject* logo = GameObject::CreateWith<RectTransform>("Logo");
    logo->AddComponent<Image>();
    auto* animator = logo->AddComponent<GlitchLogoAnimator>();
    host.StepSeconds(0.5f);
    EXPECT_EQ(animator->redImage(), nullptr);
    EXPECT_EQ(animator->cyanImage(), nullptr);
    EXPECT_EQ(logo->GetComponent<RectTransform>()->anchoredPosition(), Vector2{});
    // Counts all objects, not just children, so a ghost left at the root would be noticed too.
    EXPECT_EQ(AllGameObjects().size(), 1u);
}

class GlitchTextContent : public ::testing::Test {
protected:
    GlitchTextContent()
    {
        Transform* canvas = GameObject::CreateWith<RectTransform>("Canvas")->transform();
        GameObject* title = GameObject::CreateWith<RectTransform>("Title", canvas);
        label_ = title->AddComponent<TextLabel>();
        // Text and style are set before the animator is added, so the ghosts can take them over as
        // soon as they exist.
        label_->SetText("WORD CONNECT");
        label_->SetFontSize(64.0f);
        label_->SetRichText(true);
        animator_ = title->AddComponent<GlitchTextAnimator>();
    }

    // Dereferences both ghosts without a check, so it may only be called once the animator has
    // made them.
    void ExpectLayersShow(const std::string& text) const
    {
        EXPECT_EQ(label_->text(), text);
        EXPECT_EQ(animator_->redText()->text(), text);
        EXPECT_EQ(animator_->cyanText()->text(), text);
    }

    TestHost host;
    TextLabel* label_ = nullptr;
    GlitchTextAnimator* animator_ = nullptr;
};

TEST_F(GlitchTextContent, GhostsFollowTheElementsTextAndStyle)
{
    // Checked before any frame has run: the ghosts must carry the text from the moment the
    // animator is enabled.
    ExpectLayersShow("WORD CONNECT");
    label_->SetText("<b>NỐI CHỮ</b>");
    label_->SetFontSize(80.0f);
    host.Step();
    ExpectLayersShow("<b>NỐI CHỮ</b>");
    EXPECT_EQ(animator_->redText()->fontSize(), 80.0f);
    EXPECT_TRUE(animator_->cyanText()->richText());
}

TEST_F(GlitchTextContent, DisplayTextWinsWhenNotSyncing)
{
    animator_->syncTextFromMain = false;
    host.Step();
    // Nothing in this test has set this text, so it is the animator's default display text, and it
    // replaces the label's own.
    ExpectLayersShow("GLITCH");
    // SetText must reach all three layers at once, so no frame is stepped before the check.
    animator_->SetText("NỐI CHỮ");
    ExpectLayersShow("NỐI CHỮ");
    // With syncing off the flow is reversed: the next frame overwrites the label with the display
    // text.
    label_->SetText("ignored");
    host.Step();
    ExpectLayersShow("NỐI CHỮ");
}

}  // namespace
