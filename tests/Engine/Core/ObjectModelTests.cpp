/*
 * Checks the life of game objects and components: callback order, activation, destruction,
 * copying, sibling order, lookups and world positions. Recorder writes its callbacks as "tag:step"
 * through the journal pointer, which the fixture aims at its own steps vector, so a test can
 * compare the whole history at once. Creating, activating and destroying immediately act inside
 * the call, while Start, Update and a plain Destroy wait for host.Step().
 */
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// AddComponent and Instantiate build the recorders without arguments from the test, so they find
// the log through this global. Null means that nothing is recorded.
std::vector<std::string>* journal = nullptr;

class Recorder : public Behaviour {
public:
    ENGINE_COMPONENT(Recorder)
    std::string tag = "r";

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step)
    {
        if (journal)
            journal->push_back(tag + ":" + step);
    }
};

// Holds the three kinds of reference a copy has to deal with: to a component inside the copied
// hierarchy, to an object outside it and to itself.
class Linker : public Behaviour {
public:
    ENGINE_COMPONENT(Linker)
    Ref<Recorder> inside;
    Ref<GameObject> outside;
    Ref<Linker> self;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &steps; }
    // steps is declared after host and so destroyed before it. Clearing the pointer here keeps a
    // callback that fires while host is torn down from writing into a dead vector.
    void TearDown() override { journal = nullptr; }
    TestHost host;
    std::vector<std::string> steps;
};

TEST_F(LifecycleTest, StepsRunInOrderAcrossFrames)
{
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_EQ(steps, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));

    // The first step runs Start and then Update in the same frame; the second adds just an Update.
    host.Step();
    host.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update"}));

    steps.clear();
    // The step taken while inactive leaves no Update, and coming back repeats OnEnable but not
    // Awake.
    object->SetActive(false);
    host.Step();
    object->SetActive(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"r:OnDisable", "r:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisabledComponentGetsNoUpdate)
{
    GameObject* parent = GameObject::Create("Parent");
    // The parent is switched off before the child exists, so the recorder is added to an object
    // that is inactive through its parent. Its Awake is held back until the parent is activated.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* recorder = child->AddComponent<Recorder>();
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    // Disabled before its first frame, the recorder gets neither Start nor Update, so OnDisable is
    // still the last entry two frames later.
    recorder->SetEnabled(false);
    host.StepFrames(2);
    EXPECT_EQ(steps.back(), "r:OnDisable");
}

TEST_F(LifecycleTest, DestroyActsAtEndOfFrameAndReferencesReadNull)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    Ref<Recorder> recorder = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef = parent;
    host.Step();

    // Destroy only schedules the removal: the reference still reads as set until the step ends the
    // frame. The child and its recorder go with the parent.
    Destroy(parent);
    EXPECT_TRUE(parentRef);
    host.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(steps.back(), "r:OnDestroy");
}

TEST_F(LifecycleTest, DestroyImmediateOfComponentKeepsObject)
{
    GameObject* object = GameObject::Create("A");
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    // No step is needed here: OnDisable and OnDestroy run inside the call. Start is missing from
    // the list because no frame has passed.
    DestroyImmediate(recorder.get());
    EXPECT_FALSE(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, InstantiateRemapsReferencesInsideTheCopiedHierarchy)
{
    GameObject* outsider = GameObject::Create("Outsider");
    GameObject* root = GameObject::Create("Template");
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* recorder = child->AddComponent<Recorder>();
    recorder->tag = "template";
    auto* linker = root->AddComponent<Linker>();
    linker->inside = recorder;
    linker->outside = outsider;
    linker->self = linker;
    // An inactive template gives an inactive copy, which holds back the copy's callbacks until it
    // is activated below. Clearing steps afterwards drops what the template itself logged.
    root->SetActive(false);
    steps.clear();

    GameObject* parent = GameObject::Create("Parent");
    // Passing a component copies its whole object with the children and returns the matching
    // component of the copy.
    Linker* copy = Instantiate(linker, parent->transform());
    GameObject* copyRoot = copy->gameObject();

    EXPECT_EQ(copyRoot->name(), "Template(Clone)");
    EXPECT_EQ(copyRoot->transform()->parent(), parent->transform());
    EXPECT_FALSE(copyRoot->activeSelf());  // copies keep the template's active flag
    ASSERT_EQ(copyRoot->transform()->childCount(), 1);
    Recorder* copiedRecorder = copyRoot->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>();
    EXPECT_NE(copiedRecorder, recorder);
    // A reference into the hierarchy must point at the copied counterpart. If it still led to the
    // template, changing the copy would change the template too.
    EXPECT_EQ(copy->inside.get(), copiedRecorder);
    EXPECT_EQ(copiedRecorder->tag, "template");
    // The outsider was not copied, so this reference keeps its target.
    EXPECT_EQ(copy->outside.get(), outsider);
    EXPECT_EQ(copy->self.get(), copy);
    EXPECT_EQ(linker->inside.get(), recorder);  // the template is untouched
    EXPECT_TRUE(steps.empty());

    copyRoot->SetActive(true);
    // The entries carry the tag "template" rather than the default "r", so field values are
    // already copied when Awake runs.
    EXPECT_EQ(steps, (std::vector<std::string>{"template:Awake", "template:OnEnable"}));
}

TEST_F(LifecycleTest, SiblingIndexAndLookups)
{
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    GameObject* c = GameObject::Create("C", root->transform());
    // The order goes from A B C to C A B, which puts A at index 1.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // Now B C A. Moving A first gives A B C, and moving it last gives B C A again, so A ends at
    // index 2.
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    a->transform()->SetAsFirstSibling();
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);

    c->AddComponent<Recorder>();
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    // Component lookups skip inactive objects unless true is passed, whereas Find by name still
    // returns the inactive child.
    c->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(root->transform()->Find("C"), c->transform());
    EXPECT_EQ(FindFirstObjectByType<Recorder>(), nullptr);
    EXPECT_NE(FindFirstObjectByType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, WorldPositionFollowsParentScaleRotationAndStaysWhenReparented)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 20, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalRotationZ(90);
    GameObject* child = GameObject::Create("Child", parent->transform());
    // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0), turns
    // by 90 degrees to (0, 2) and moves by (10, 20) to (10, 22).
    child->transform()->SetLocalPosition({1, 0, 0});
    const Vector3 world = child->transform()->position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 22, 1e-4);

    GameObject* other = GameObject::Create("Other");
    other->transform()->SetLocalPosition({-5, 0, 0});
    // With true the world position is kept and the local one recomputed: under a parent at (-5,
    // 0), reaching (10, 22) takes a local position of (15, 22).
    child->transform()->SetParent(other->transform(), true);
    EXPECT_NEAR(child->transform()->position().x, 10, 1e-4);
    EXPECT_NEAR(child->transform()->position().y, 22, 1e-4);
}

}  // namespace
