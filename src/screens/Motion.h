// The in-game screen's small motions: a panel easing in, something springing open, a pulse. Each
// is a tween on the object it moves, so it ends with that object. Main thread only.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace motion {

constexpr float kPanelEaseTime = 0.18f, kPanelStartScale = 0.88f;
// A spring that opens the gift and a level's title.
constexpr float kSpringStart = 0.3f, kSpringTime = 0.45f;

// A panel about to show grows the last bit to its size.
void EaseIn(engine::GameObject& panel);
// Grows `obj` from `start` past its size and back to it over `time`.
void SpringOpen(engine::GameObject& obj, float start, float time);
// Swells `obj` to `scale` and lets it settle back to its size over `time`.
void Pulse(engine::GameObject& obj, float scale, float time);

}  // namespace motion
