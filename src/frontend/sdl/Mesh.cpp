#include "frontend/sdl/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sdlfront {

using engine::Vector2;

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

int Mesh::Add(Vector2 p, SDL_Color color) {
  SDL_Vertex v;
  v.position = {cx_ + p.x * cos_ - p.y * sin_, cy_ - (p.x * sin_ + p.y * cos_)};
  v.color = color;
  v.tex_coord = {0, 0};
  vertices_.push_back(v);
  return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::Triangle(bool blend, int a, int b, int c) {
  if (runs_.empty() || runs_.back().blend != blend) runs_.push_back({blend, indices_.size(), 0});
  indices_.insert(indices_.end(), {a, b, c});
  runs_.back().count += 3;
}

void Mesh::SoftEdge(const Outline& o, const std::vector<int>& rim, SDL_Color color, float side) {
  SDL_Color clear = color;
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

void Mesh::Fill(const Outline& o, SDL_Color color) {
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

void Mesh::Band(const Outline& outer, const Outline& inner, SDL_Color color, bool softInner) {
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

long Mesh::Submit(SDL_Renderer* renderer, long& calls) {
  long vertices = 0;
  for (const Run& run : runs_) {
    ++calls;
    vertices += static_cast<long>(run.count);
    SDL_SetRenderDrawBlendMode(renderer, run.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data() + run.first, static_cast<int>(run.count));
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return vertices;
}

// One triangle written into an ARGB8888 buffer as SDL's software renderer writes an unblended
// one: corners cut to whole pixels, pixel centres tested in half-pixel fixed point with the
// top-left rule, colours interpolated by the barycentric weights and truncated.
void Mesh::FillTriangle(Uint32* pixels, int width, int height, const SDL_Vertex& v0, const SDL_Vertex& v1,
                        const SDL_Vertex& v2) {
  struct P {
    long x, y;
  };
  auto fixed = [](const SDL_Vertex& v) { return P{static_cast<long>(static_cast<int>(v.position.x)) * 2,
                                                  static_cast<long>(static_cast<int>(v.position.y)) * 2}; };
  const P d0 = fixed(v0), d1 = fixed(v1), d2 = fixed(v2);
  auto cross = [](P a, P b, long cx, long cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); };
  long area = cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const long minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const long minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  const long left = std::max(minX >> 1, 0l), top = std::max(minY >> 1, 0l);
  const long right = std::min((minX >> 1) + ((maxX - minX) >> 1), static_cast<long>(width));
  const long bottom = std::min((minY >> 1) + ((maxY - minY) >> 1), static_cast<long>(height));
  if (right <= left || bottom <= top) return;
  const bool clockwise = area > 0;
  area = std::labs(area);
  const long sign = clockwise ? 1 : -1;
  const long dx0 = sign * ((d1.y - d2.y) << 1), dx1 = sign * ((d2.y - d0.y) << 1), dx2 = sign * ((d0.y - d1.y) << 1);
  const long dy0 = sign * ((d2.x - d1.x) << 1), dy1 = sign * ((d0.x - d2.x) << 1), dy2 = sign * ((d1.x - d0.x) << 1);
  const long px = left * 2 + 1, py = top * 2 + 1;
  long row0 = sign * cross(d1, d2, px, py), row1 = sign * cross(d2, d0, px, py), row2 = sign * cross(d0, d1, px, py);
  auto topLeft = [clockwise](P a, P b) {
    return clockwise ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
  };
  const long bias0 = topLeft(d1, d2) ? 0 : -1, bias1 = topLeft(d2, d0) ? 0 : -1, bias2 = topLeft(d0, d1) ? 0 : -1;
  const SDL_Color c0 = v0.color, c1 = v1.color, c2 = v2.color;
  const bool uniform = std::memcmp(&c0, &c1, sizeof c0) == 0 && std::memcmp(&c1, &c2, sizeof c0) == 0;
  auto pack = [](long r, long g, long b, long a) {
    return static_cast<Uint32>(a) << 24 | static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 |
           static_cast<Uint32>(b);
  };
  const Uint32 flat = pack(c0.r, c0.g, c0.b, c0.a);
  const double perArea = 1.0 / static_cast<double>(area);
  // Exact: the weights are never negative inside, and a quotient below 256 of numbers below 2^40
  // lands on the right side of a whole number in double precision.
  auto share = [perArea](long n) { return static_cast<long>(static_cast<double>(n) * perArea); };
  auto floorDiv = [](long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  const long n = right - left;
  const long steps[3] = {dx0, dx1, dx2}, biases[3] = {bias0, bias1, bias2};
  for (long y = top; y < bottom; ++y, row0 += dy0, row1 += dy1, row2 += dy2) {
    // The run of pixels inside all three edges, found from each edge's value at the row's start.
    long from = 0, to = n - 1;
    const long rows[3] = {row0, row1, row2};
    for (int e = 0; e < 3 && from <= to; ++e) {
      const long start = rows[e] + biases[e], step = steps[e];
      if (step > 0)
        from = std::max(from, -floorDiv(start, step));
      else if (step < 0)
        to = std::min(to, floorDiv(start, -step));
      else if (start < 0)
        to = -1;
    }
    if (from > to) continue;
    Uint32* out = pixels + y * width + left;
    if (uniform) {
      std::fill(out + from, out + to + 1, flat);
      continue;
    }
    long w0 = row0 + from * dx0, w1 = row1 + from * dx1, w2 = row2 + from * dx2;
    for (long x = from; x <= to; ++x, w0 += dx0, w1 += dx1, w2 += dx2)
      out[x] = pack(share(w0 * c0.r + w1 * c1.r + w2 * c2.r), share(w0 * c0.g + w1 * c1.g + w2 * c2.g),
                    share(w0 * c0.b + w1 * c1.b + w2 * c2.b), share(w0 * c0.a + w1 * c1.a + w2 * c2.a));
  }
}

SDL_Rect Mesh::RasterisePiece(size_t i, Uint32* pixels, int width, int height) const {
  const size_t first = pieces_[i], last = i + 1 < pieces_.size() ? pieces_[i + 1] : indices_.size();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (size_t k = first; k < last; ++k) {
    const SDL_FPoint& p = vertices_[static_cast<size_t>(indices_[k])].position;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  if (last == first) return {0, 0, 0, 0};
  for (size_t k = first; k + 2 < last; k += 3)
    FillTriangle(pixels, width, height, vertices_[static_cast<size_t>(indices_[k])],
                 vertices_[static_cast<size_t>(indices_[k + 1])], vertices_[static_cast<size_t>(indices_[k + 2])]);
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  return {left, top, static_cast<int>(std::ceil(x1)) - left + 2, static_cast<int>(std::ceil(y1)) - top + 2};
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

}  // namespace sdlfront
