/*
 * Checks how Singleton finds, caches and forgets its component as objects are deactivated or
 * destroyed and as whole worlds end.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/core/Singleton.h"

namespace {

// A type of its own, so the cached instance is not shared with a real game component.
struct Probe : Singleton<Probe> {};

TEST(Singleton, KeepsTheFirstFoundUntilItIsDestroyedThenLooksAgain) {
  eng::World w;
  EXPECT_EQ(Probe::Instance(), nullptr);
  Probe& first = *w.CreateObject("first").AddComponent<Probe>();
  eng::Object& hidden = w.CreateObject("hidden");
  // Placed between the other two, so the later search has to pass over it.
  hidden.SetActive(false);
  hidden.AddComponent<Probe>();
  Probe& second = *w.CreateObject("second").AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), &first);
  first.object().SetActive(false);  // still the cached one: only destruction drops it
  EXPECT_EQ(Probe::Instance(), &first);
  w.Destroy(first.object());
  EXPECT_EQ(Probe::Instance(), &first);  // destruction takes effect at the end of the frame
  w.Step(0.1);
  EXPECT_EQ(Probe::Instance(), &second);  // the inactive one is skipped
}

TEST(Singleton, AComponentOfAnEndedWorldCountsAsAbsent) {
  {
    eng::World w;
    w.CreateObject("old").AddComponent<Probe>();
    // This lookup fills the cache, which must not survive the world that ends with the block.
    ASSERT_NE(Probe::Instance(), nullptr);
  }
  eng::World w;
  EXPECT_EQ(Probe::Instance(), nullptr);
  EXPECT_THROW(
      {
        try {
          Probe::Require();
        } catch (const std::logic_error& e) {
          // Checks that the message names the type, then rethrows so that EXPECT_THROW still sees
          // the exception.
          EXPECT_NE(std::string(e.what()).find("Probe"), std::string::npos) << e.what();
          throw;
        }
      },
      std::logic_error);
  Probe& fresh = *w.CreateObject("new").AddComponent<Probe>();
  EXPECT_EQ(&Probe::Require(), &fresh);
}

}  // namespace
