#include "engine/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kSoftEdge = 1.0f;  // pixels of fade outside every filled outline
constexpr float kArcTolerance = 0.3f;  // how far, in pixels, a curve's chords may fall inside it

// Chords needed for an arc of `sweep` radians so that none strays more than the tolerance.
int ArcSteps(float radius, float sweep) {
  if (radius <= kArcTolerance) return 1;
  float step = 2 * std::acos(1 - kArcTolerance / radius);
  return std::max(1, static_cast<int>(std::ceil(sweep / step)));
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Outward normal of the edge a -> b of a counter-clockwise outline.
Vector2 EdgeNormal(Vector2 a, Vector2 b) {
  Vector2 d = b - a;
  float len = Length(d);
  return len > 0 ? Vector2{d.y / len, -d.x / len} : Vector2{};
}

// How far, and which way, the soft edge moves vertex i: along the bisector of its two edges,
// lengthened on sharp corners (capped, so spikes stay short).
Vector2 VertexOffset(const Outline& o, size_t i) {
  const size_t n = o.size();
  const float eps = 1e-3f;
  size_t prev = i, next = i;
  for (size_t step = 1; step < n; ++step) {
    prev = (i + n - step) % n;
    if (Length(o[i] - o[prev]) > eps) break;
  }
  for (size_t step = 1; step < n; ++step) {
    next = (i + step) % n;
    if (Length(o[next] - o[i]) > eps) break;
  }
  Vector2 n1 = EdgeNormal(o[prev], o[i]), n2 = EdgeNormal(o[i], o[next]);
  Vector2 m = n1 + n2;
  float len = Length(m);
  if (len < 1e-4f) return n1;
  m = m * (1 / len);
  float along = std::max(m.x * n1.x + m.y * n1.y, 0.35f);
  return m * (1 / along);
}
}  // namespace

Rgba8 ToRgba8(Color c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void Mesh::Begin(float centerX, float centerY, float degrees) {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  pieces_.clear();
  cx_ = centerX;
  cy_ = centerY;
  float rad = degrees * kPi / 180;
  cos_ = std::cos(rad);
  sin_ = std::sin(rad);
}

int Mesh::Add(Vector2 p, Rgba8 color) {
  vertices_.push_back({{cx_ + p.x * cos_ - p.y * sin_, cy_ - (p.x * sin_ + p.y * cos_)}, color});
  return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::Triangle(bool blend, int a, int b, int c) {
  if (runs_.empty() || runs_.back().blend != blend) runs_.push_back({blend, indices_.size(), 0});
  indices_.insert(indices_.end(), {a, b, c});
  runs_.back().count += 3;
}

void Mesh::SoftEdge(const Outline& o, const std::vector<int>& rim, Rgba8 color, float side) {
  Rgba8 clear = color;
  clear.a = 0;
  const size_t n = o.size();
  std::vector<int> faded(n);
  for (size_t i = 0; i < n; ++i) faded[i] = Add(o[i] + VertexOffset(o, i) * (kSoftEdge * side), clear);
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    Triangle(true, rim[i], rim[j], faded[j]);
    Triangle(true, rim[i], faded[j], faded[i]);
  }
}

void Mesh::Fill(const Outline& o, Rgba8 color) {
  if (o.size() < 3 || color.a == 0) return;
  pieces_.push_back(indices_.size());
  Vector2 centre;
  for (auto p : o) centre = centre + p;
  centre = centre * (1.0f / static_cast<float>(o.size()));
  int c = Add(centre, color);
  std::vector<int> rim(o.size());
  for (size_t i = 0; i < o.size(); ++i) rim[i] = Add(o[i], color);
  const bool blend = color.a < 255;
  for (size_t i = 0; i < o.size(); ++i) Triangle(blend, c, rim[i], rim[(i + 1) % o.size()]);
  SoftEdge(o, rim, color, 1);
}

void Mesh::Band(const Outline& outer, const Outline& inner, Rgba8 color, bool softInner) {
  if (outer.size() < 3 || outer.size() != inner.size() || color.a == 0) return;
  pieces_.push_back(indices_.size());
  const size_t n = outer.size();
  std::vector<int> out(n), in(n);
  for (size_t i = 0; i < n; ++i) {
    out[i] = Add(outer[i], color);
    in[i] = Add(inner[i], color);
  }
  // One half of every quad first, then the other halves: SDL's software renderer turns two
  // consecutive triangles that make an axis-aligned rectangle into a rectangle fill, whose
  // truncated size leaves a one-pixel gap in the band.
  const bool blend = color.a < 255;
  for (size_t i = 0; i < n; ++i) Triangle(blend, out[i], out[(i + 1) % n], in[(i + 1) % n]);
  for (size_t i = 0; i < n; ++i) Triangle(blend, out[i], in[(i + 1) % n], in[i]);
  SoftEdge(outer, out, color, 1);
  if (softInner) SoftEdge(inner, in, color, -1);
}

std::pair<size_t, size_t> Mesh::Piece(size_t i) const {
  return {pieces_[i], i + 1 < pieces_.size() ? pieces_[i + 1] : indices_.size()};
}

int Mesh::CornerSegments(float radius) {
  if (radius < 0.5f) return 0;
  return ArcSteps(radius, kPi / 2);
}

Outline Mesh::RoundedRect(float x0, float y0, float x1, float y1, float radius, int segments) {
  float r = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) / 2);
  if (segments < 0) segments = CornerSegments(r);
  Outline o;
  if (segments == 0) return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  // Corner centres counter-clockwise from bottom right, each arc sweeping a quarter turn.
  const Vector2 centres[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
  o.reserve(4 * (segments + 1));
  for (int c = 0; c < 4; ++c) {
    float start = -kPi / 2 + c * kPi / 2;
    for (int s = 0; s <= segments; ++s) {
      float a = start + (kPi / 2) * s / segments;
      o.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
    }
  }
  return o;
}

int Mesh::EllipsePoints(float rx, float ry) { return std::max(8, ArcSteps(std::max(rx, ry), 2 * kPi)); }

Outline Mesh::Ellipse(float cx, float cy, float rx, float ry, int points) {
  int n = points > 0 ? points : EllipsePoints(rx, ry);
  Outline o(n);
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * i / n;
    o[i] = {cx + rx * std::cos(a), cy + ry * std::sin(a)};
  }
  return o;
}

Outline Mesh::Capsule(Vector2 a, Vector2 b, float h) {
  Vector2 d = b - a;
  float len = Length(d);
  float base = len > 0 ? std::atan2(d.y, d.x) : 0;
  int half = std::max(2, ArcSteps(h, kPi));
  Outline o;
  o.reserve(2 * (half + 1));
  // Round end at b from -90 to +90 degrees about the line's direction, then the end at a.
  for (int i = 0; i <= half; ++i) {
    float t = base - kPi / 2 + kPi * i / half;
    o.push_back({b.x + h * std::cos(t), b.y + h * std::sin(t)});
  }
  for (int i = 0; i <= half; ++i) {
    float t = base + kPi / 2 + kPi * i / half;
    o.push_back({a.x + h * std::cos(t), a.y + h * std::sin(t)});
  }
  return o;
}

}  // namespace engine
