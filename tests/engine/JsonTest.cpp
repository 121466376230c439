/*
 * Checks the JSON form of a Vector2, written and read back.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"

using namespace engine;

namespace {

TEST(JsonPairTest, PairsWriteAsXAndYAndReadBackOnlyWhenBothAreNumbers) {
  Vector2 v{-3.5f, 0.1f};
  EXPECT_EQ(DumpCompact(ToJson(Vector2{2, -0.5f})), R"({"x":2.0,"y":-0.5})");
  EXPECT_EQ(Vector2FromJson(ToJson(v)), v);
  // The keys come in reverse, so getting {3, 4} shows they are matched by name, not order.
  EXPECT_EQ(Vector2FromJson(*ParseJson(R"({"y":4,"x":3})")), (Vector2{3, 4}));
  for (const char* text : {R"({"x":1})", R"({"x":1,"y":"2"})", R"([1,2])", "null"})
    EXPECT_FALSE(Vector2FromJson(*ParseJson(text)).has_value()) << text;
}

}  // namespace
