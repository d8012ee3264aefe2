/*
 * Checks the life of a component singleton: which instance wins, how it survives its scene, how it
 * is removed and when it may no longer register. Adding the component to an active object
 * registers it at once, whereas destruction waits for the end of the frame, so the tests call
 * Frame() before they look at what is gone. Objects that may be destroyed are held through
 * engine::Ref, which turns empty where a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace BrannicTools::Core {
namespace {

class Service : public Singleton<Service> {
  public:
    // Points to a counter in the test, because the component itself is gone by the time the count
    // is read. Null means that nobody is counting.
    int* uninstantiated = nullptr;

  protected:
    void OnUninstantiate() override {
        if (uninstantiated) ++*uninstantiated;
    }
};

// A type of its own, because Instance() is kept per class and the other tests activate Service.
class NeverActivated : public Singleton<NeverActivated> {};

class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() { _engine.scenes().createScene("Level"); }
    void Frame() { _engine.frame(1.f / 60.f); }

    engine::Engine _engine;
};

TEST_F(SingletonTest, FirstInstanceWinsTheSecondDestroysItsObjectAndTheWinnerSurvivesItsScene) {
    engine::Object* first = _engine.createObject("First");
    Service* service = first->addComponent<Service>();
    engine::Ref<engine::Object> second = _engine.createObject("Second");
    second->addComponent<Service>();

    EXPECT_EQ(Service::Instance(), service);
    Frame();
    EXPECT_FALSE(second) << "the duplicate's object is destroyed at the end of the frame";
    EXPECT_EQ(Service::Instance(), service);

    EXPECT_TRUE(first->isPersistent());
    _engine.scenes().unloadScene("Level");
    EXPECT_EQ(Service::Instance(), service);
}

TEST_F(SingletonTest, InstanceOfANeverActivatedSingletonIsEmptyAndReadingItCreatesNothing) {
    engine::Object* inactive = _engine.createObject("Inactive");
    inactive->setActive(false);
    inactive->addComponent<NeverActivated>();
    // Counted after the inactive object was made, so a difference could come only from reading
    // Instance().
    const std::size_t objects = _engine.scenes().activeScene()->objectCount();

    EXPECT_EQ(NeverActivated::Instance(), nullptr);
    EXPECT_EQ(_engine.scenes().activeScene()->objectCount(), objects);
}

TEST_F(SingletonTest, UninstantiateClearsTheInstanceWhenTheDestructionLands) {
    int uninstantiated = 0;
    engine::Object* object = _engine.createObject("Service");
    Service* service = object->addComponent<Service>();
    service->uninstantiated = &uninstantiated;
    engine::Ref<engine::Object> objectRef = object;

    Service::Uninstantiate(false);
    Frame();
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(uninstantiated, 1);
    EXPECT_TRUE(objectRef) << "false destroys only the component";

    // The object outlived its component, so it can carry the next instance; that one has no
    // counter attached.
    objectRef->addComponent<Service>();
    ASSERT_NE(Service::Instance(), nullptr) << "a new instance may register once the old one is gone";
    Service::Uninstantiate(true);
    Frame();
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(Service::Instance(), nullptr);
}

TEST_F(SingletonTest, NothingRegistersOnceTheApplicationQuits) {
    // Quitting is announced first, so the component is added to an active object as usual and yet
    // does not become the instance.
    _engine.notifyQuit();
    _engine.createObject("Late")->addComponent<Service>();
    EXPECT_EQ(Service::Instance(), nullptr);
}

}  // namespace
}  // namespace BrannicTools::Core
