// A template: a factory that builds a fresh, configured object tree in `scene` under `parent`
// (a root when parent is null) and returns the tree's root component (or the root GameObject
// itself for Template<GameObject>). "Creating a copy of the template" is calling it. The scene
// owns what it builds; the returned reference lives as long as that object. Scene folders write
// templates; game components hold and call them on the main thread.
#pragma once
#include <functional>

namespace engine {

class GameObject;
class Scene;

template <class T>
using Template = std::function<T&(Scene& scene, GameObject* parent)>;

}  // namespace engine
