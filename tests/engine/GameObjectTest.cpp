/*
 * Checks two things about objects in a scene: how an object's turn and position depend on its
 * parents, and which component a lookup by type returns.
 */
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace engine;

namespace {

TEST_F(EngineTest, AnObjectIsDrawnTurnedByItsParentsButNotMovedByThem) {
  OpenEmptyScene();
  Scene& s = *engine().scene();
  GameObject& line = s.CreateObject("line");
  line.localRotationZ = 30;
  GameObject& overlay = s.CreateObject("overlay", &line);
  GameObject& mark = s.CreateObject("mark", &overlay);
  mark.localRotationZ = 15;
  mark.localPosition = {2, 0, 0};
  EXPECT_FLOAT_EQ(line.rotationZ(), 30);
  EXPECT_FLOAT_EQ(overlay.rotationZ(), 30);
  EXPECT_FLOAT_EQ(mark.rotationZ(), 45);
  // Carried round by the 30 degree turn, (2, 0, 0) would land near (1.73, 1, 0).
  EXPECT_EQ(mark.position(), (Vector3{2, 0, 0}));
  mark.SetParent(nullptr);
  EXPECT_FLOAT_EQ(mark.rotationZ(), 15);
}

struct Marker : Component {};
struct SpecialMarker : Marker {};

TEST_F(EngineTest, GetComponentFindsTheFirstMatchEvenOneAddedAfterAnEmptyLookup) {
  OpenEmptyScene();
  GameObject& obj = engine().scene()->CreateObject("obj");
  // Looking up before adding matters: a remembered null would make the next lookup fail.
  EXPECT_EQ(obj.GetComponent<Marker>(), nullptr);
  SpecialMarker& special = obj.AddComponent<SpecialMarker>();
  EXPECT_EQ(obj.GetComponent<Marker>(), &special);
  obj.AddComponent<Marker>();
  // The derived component was added first, so it wins over the later exact Marker.
  EXPECT_EQ(obj.GetComponent<Marker>(), &special);
  EXPECT_EQ(obj.GetComponent<SpecialMarker>(), &special);
}

}  // namespace
