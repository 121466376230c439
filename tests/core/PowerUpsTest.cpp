// Each power-up row carries its own picture: a row written without one does not compile (its icon
// has no default and takes no null), and every row's draws a picture no other row has.
#include "core/PowerUps.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

#include "engine/DrawList.h"

static_assert(!std::is_default_constructible_v<engine::FigureRef>, "a row that leaves its icon out must not compile");

TEST(PowerUpsTest, EveryRowCarriesAnIconOfItsOwn) {
  std::set<engine::FigureFn> seen;
  for (const PowerUpKind& row : PowerUps()) {
    ASSERT_NE(row.icon.get(), nullptr) << row.key;
    EXPECT_FALSE(row.icon.get()({1, 1, 1, 1}).pieces.empty()) << row.key;
    EXPECT_TRUE(seen.insert(row.icon.get()).second) << row.key << " shares another row's icon";
  }
}
