/*
 * Exercises objects and components through a live Engine: when references turn null, which hooks
 * run in which order, how transforms combine with a parent's, and what a clone carries over.
 * destroy() only marks an object and the frame finishes the job, so the tests run a frame before
 * they expect a Ref to read null or OnDestroy to be recorded. Hook tests compare the whole
 * journal, which fails on an extra call as well as on a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Records every hook into a shared journal, tagged with its name.
struct Recorder : Component {
    Recorder(std::vector<std::string>* journalTo, std::string tagged, int orderOf = 0)
        : journal(journalTo), tag(std::move(tagged)), order(orderOf) {}
    std::vector<std::string>* journal;
    std::string tag;
    int order;
    int executionOrder() const override { return order; }
    void Awake() override { journal->push_back(tag + ".Awake"); }
    void OnEnable() override { journal->push_back(tag + ".OnEnable"); }
    void Start() override { journal->push_back(tag + ".Start"); }
    void Update() override { journal->push_back(tag + ".Update"); }
    void LateUpdate() override { journal->push_back(tag + ".LateUpdate"); }
    void OnDisable() override { journal->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal->push_back(tag + ".OnDestroy"); }
};

// Carries a value so that the clone test can tell a copied component from a freshly constructed
// one, whose value is 0.
struct Plain : Cloneable<Plain> {
    int value = 0;
};

}  // namespace

TEST(ObjectRef, ReadsNullOnceDestroyedEvenAfterMemoryIsReused) {
    Engine engine;
    engine.scenes().registerScene("S", [](Scene&) {});
    engine.scenes().loadScene("S");
    Object* a = Object::create("a");
    auto* comp = a->addComponent<Plain>();
    Ref<Object> ref(a);
    Ref<Plain> compRef(comp);
    a->destroy();
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    engine.frame(1 / 60.f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    // New objects may land on the same memory; the old references must stay null.
    for (int i = 0; i < 100; ++i) Object::create("b" + std::to_string(i))->addComponent<Plain>();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(compRef.get(), nullptr);
}

TEST(ObjectRef, ChildrenOfADestroyedObjectReadAsDestroyedWithIt) {
    Engine engine;
    engine.scenes().registerScene("S", [](Scene&) {});
    engine.scenes().loadScene("S");
    Object* parent = Object::create("parent");
    Object* child = Object::create("child");
    Object* grandchild = Object::create("grandchild");
    child->setParent(parent);
    grandchild->setParent(child);
    Ref<Object> childRef(child);
    Ref<Plain> grandchildComponent(grandchild->addComponent<Plain>());

    // Only the parent is destroyed by hand; the two levels below show that the mark reaches past
    // direct children. After the frame, a component on the lowest level has to be gone too.
    parent->destroy();
    EXPECT_TRUE(child->isDestroyed()) << "a child is going as soon as its parent is";
    EXPECT_TRUE(grandchild->isDestroyed());
    engine.frame(1 / 60.f);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildComponent);
}

TEST(ObjectLifecycle, HooksRunInOrderAndRespectExecutionOrder) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still records hooks
    Engine engine;
    engine.scenes().registerScene("S", [&](Scene&) {
        // Created first but ordered last. If Awake ran as each component is added, late.Awake
        // would head the journal; waking is sorted as well, -1000 before 10.
        Object::create("late")->addComponent<Recorder>(&j, "late", 10);
        Object::create("early")->addComponent<Recorder>(&j, "early", -1000);
    });
    engine.scenes().loadScene("S");
    engine.frame(1 / 60.f);
    // Start comes right before the same component's first Update, not in a pass of its own, so
    // late.Start follows early.Update. LateUpdate waits until both have updated.
    std::vector<std::string> expected = {"early.Awake",      "early.OnEnable", "late.Awake", "late.OnEnable",
                                         "early.Start",      "early.Update",   "late.Start", "late.Update",
                                         "early.LateUpdate", "late.LateUpdate"};
    EXPECT_EQ(j, expected);
}

TEST(ObjectLifecycle, ActivationPropagatesToChildrenAndAwakeWaitsForFirstActivation) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still records hooks
    Engine engine;
    Object* parent = Object::create("parent");
    Object* child = Object::create("child", parent);
    parent->setActive(false);
    child->addComponent<Recorder>(&j, "c");
    EXPECT_TRUE(j.empty()) << "an inactive object's components do not wake";
    EXPECT_FALSE(child->activeInHierarchy());
    parent->setActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    j.clear();
    parent->setActive(false);
    EXPECT_EQ(j, (std::vector<std::string>{"c.OnDisable"}));
    j.clear();
    // The object is already inactive and its OnDisable was recorded above, so destruction may add
    // OnDestroy only.
    parent->destroy();
    engine.frame(0.01f);
    EXPECT_EQ(j, (std::vector<std::string>{"c.OnDestroy"}));
}

TEST(ObjectLifecycle, DestroyingDuringIterationIsSafe) {
    Engine engine;
    struct Killer : Component {
        std::vector<Object*>* victims;
        explicit Killer(std::vector<Object*>* v) : victims(v) {}
        void Update() override {
            for (Object* v : *victims) v->destroy();
            // Each Killer that updates adds another, so the frame would never end if new
            // components were updated in the frame that made them.
            Object::create("spawned")->addComponent<Killer>(victims);
        }
    };
    std::vector<Object*> victims;
    std::vector<Ref<Object>> refs;
    for (int i = 0; i < 10; ++i) {
        Object* o = Object::create("v");
        o->addComponent<Killer>(&victims);
        victims.push_back(o);
        refs.emplace_back(o);
    }
    engine.frame(0.01f);
    // The spawned Killers share this list and would call destroy() through pointers to objects
    // that are gone by now. Once emptied, it lets them run the next frame without a target.
    victims.clear();
    for (auto& r : refs) EXPECT_FALSE(r);
    engine.frame(0.01f);
}

TEST(ObjectTransform, WorldAndLocalConversionsFollowParent) {
    Engine engine;
    Object* parent = Object::create("p");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 0, 90});
    parent->transform().setLocalScale({2, 2, 2});
    Object* child = Object::create("c", parent);
    child->transform().setLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned a quarter about z to (0, 2, 0) and moved
    // by the parent to (10, 2, 0). The inverse below undoes these steps and gets x = 1 again.
    const glm::vec3 world = child->transform().position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    const glm::vec3 back = parent->transform().inverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3);
    // Re-parenting keeps the world pose by default.
    child->setParent(nullptr);
    EXPECT_NEAR(child->transform().position().y, 2, 1e-5);
    // With the parent gone, its scale of 2 has to move into the child's own local scale.
    EXPECT_NEAR(child->transform().localScale().x, 2, 1e-5);
}

// Physics writes bodies back with moveInPlane and later compares position() with its answer, so
// the answer must be the read-back to the bit, and the move the one setPosition would make.
TEST(ObjectTransform, MoveInPlaneKeepsDepthAndAnswersWhatPositionReadsBack) {
    Engine engine;
    Object* top = Object::create("top");
    top->transform().setLocalPosition({10, -3, 4});
    top->transform().setLocalEulerAngles({20, 0, 33});  // tilted: the depth is not the local z
    top->transform().setLocalScale({2, 0.5f, 3});
    Object* middle = Object::create("middle", top);
    middle->transform().setLocalEulerAngles({0, 0, -71});
    // The cast gives the list one element type; with a bare nullptr it could not be deduced. The
    // middle parent is turned under a non-uniform scale, so its combined axes are no longer
    // perpendicular.
    for (Object* parent : {static_cast<Object*>(nullptr), top, middle}) {
        SCOPED_TRACE(parent ? parent->name() : "no parent");
        Object* moved = Object::create("moved", parent);
        Object* placed = Object::create("placed", parent);
        for (Object* o : {moved, placed}) o->transform().setLocalPosition({1.1f, 2.3f, -0.7f});
        const float depth = moved->transform().position().z;

        const glm::vec3 answer = moved->transform().moveInPlane({5.3f, -1.7f});
        placed->transform().setPosition({5.3f, -1.7f, depth});
        // Compared without tolerance, as is the local position with that of the twin placed by
        // setPosition. Only the distance to the requested target may round.
        EXPECT_EQ(answer, moved->transform().position());
        EXPECT_EQ(moved->transform().localPosition(), placed->transform().localPosition());
        EXPECT_NEAR(answer.x, 5.3f, 1e-4f);
        EXPECT_NEAR(answer.y, -1.7f, 1e-4f);
        EXPECT_NEAR(answer.z, depth, 1e-4f);
    }
}

TEST(ObjectClone, CopiesTreeAndCloneableComponents) {
    Engine engine;
    Object* root = Object::create("root");
    root->addComponent<Plain>()->value = 7;
    Object* kid = Object::create("kid", root);
    kid->transform().setLocalPosition({3, 4, 0});
    // Only the root is passed in; its child has to come along and keep its own local position.
    Object* copy = engine.instantiate(*root);
    ASSERT_NE(copy, root);
    ASSERT_NE(copy->getComponent<Plain>(), nullptr);
    EXPECT_EQ(copy->getComponent<Plain>()->value, 7);
    ASSERT_NE(copy->findChild("kid"), nullptr);
    EXPECT_EQ(copy->findChild("kid")->transform().localPosition(), glm::vec3(3, 4, 0));
}
