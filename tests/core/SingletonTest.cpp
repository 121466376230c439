/*
 * Checks how a service is found through Instance: the object placed in the scene comes first, a
 * missing one is created, and during shutdown the answer is null. The found object is remembered
 * to save searches, but that memory must not outlast its scene.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"

using namespace engine;

namespace {

struct Counter : Singleton<Counter> {
  int value = 0;
};

TEST_F(EngineTest, InstanceSearchesOnceAndReturnsThePlacedObject) {
  Counter* placed = nullptr;
  engine().RegisterScene(0, [&](Scene& s) { placed = &s.CreateObject("placed").AddComponent<Counter>(); });
  engine().LoadScene(0);
  Frames(1);
  int before = engine().scene()->searchCount();
  EXPECT_EQ(Counter::Instance(), placed);
  EXPECT_EQ(Counter::Instance(), placed);
  // Two calls cost one search, so the second was answered from memory.
  EXPECT_EQ(engine().scene()->searchCount(), before + 1);
}

TEST_F(EngineTest, AfterASceneChangeTheNewScenesInstanceIsReturned) {
  Counter* first = nullptr;
  Counter* second = nullptr;
  engine().RegisterScene(0, [&](Scene& s) { first = &s.CreateObject("a").AddComponent<Counter>(); });
  engine().RegisterScene(1, [&](Scene& s) {
    // The value tells the two objects apart even if the second were given the first one's address.
    second = &s.CreateObject("b").AddComponent<Counter>([](Counter& c) { c.value = 2; });
  });
  engine().LoadScene(0);
  Frames(1);
  ASSERT_EQ(Counter::Instance(), first);
  engine().LoadScene(1);
  Frames(1);
  EXPECT_EQ(Counter::Instance(), second);
  EXPECT_EQ(Counter::Instance()->value, 2);
}

TEST_F(EngineTest, AMissingServiceIsCreatedWithItsDefaultsAndAwakensBeforeReturning) {
  OpenEmptyScene();
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->gameObject().name, "GameManager (Singleton)");
  EXPECT_FLOAT_EQ(gm->endingTime, 1.0f);
  EXPECT_EQ(gm->OnWordSubbmitCoin, 1);

  // Written before the first call to Instance, because the store loads while it is being created.
  // It holds two records since a list of one would be replaced by the defaults.
  std::ofstream(savePath()) << R"({"levelProggress":[{"level":"1,a","claimed":true,"wordData":[]},{"level":"2,b","claimed":false,"wordData":[]}]})";
  SavingManager* saving = SavingManager::Instance();
  EXPECT_EQ(saving->gameObject().name, "SavingManager (Singleton)");
  ASSERT_EQ(saving->data.levelProggress.size(), 2u);  // loaded while it was created
  EXPECT_TRUE(saving->data.levelProggress[0].claimed);
}

TEST_F(EngineTest, ShuttingDownRefusesWithTheWarning) {
  OpenEmptyScene();
  Counter::SetShuttingDown(true);
  EXPECT_EQ(Counter::Instance(), nullptr);
  // The flag is static and outlives the test, so it is put back before anything else asks for a
  // Counter.
  Counter::SetShuttingDown(false);
  // The text includes the type's full name, so renaming or moving Counter changes it.
  EXPECT_TRUE(Logged("[Singleton] Instance '(anonymous namespace)::Counter' already destroyed. Returning null."));
}

}  // namespace
