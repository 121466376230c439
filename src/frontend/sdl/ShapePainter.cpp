/*
 * Turns an engine shape mesh into pixels in two ways. Paint builds the mesh itself and hands it to
 * the renderer run by run, using buffers of the object that each call refills. RasterisePiece is
 * static and needs no renderer: it takes a mesh the caller built, passes one piece's triangles to
 * FillTriangle, which writes them into the caller's buffer, and returns the area to look at.
 */
#include "frontend/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sdlfront {

namespace {
// One triangle written into an ARGB8888 buffer as SDL's software renderer writes an unblended
// one: corners cut to whole pixels, pixel centres tested in half-pixel fixed point with the
// top-left rule, colours interpolated by the barycentric weights and truncated.
// The buffer holds width x height pixels from `origin` on.
void FillTriangle(Uint32* pixels, int width, int height, SDL_Point origin, const engine::MeshVertex& v0,
                  const engine::MeshVertex& v1, const engine::MeshVertex& v2) {
  struct P {
    long x, y;
  };
  // Corners lose their fraction and are then counted in half pixels, so they fall on even numbers
  // and pixel centres on odd ones: x = 10.75 becomes 20, while the centre of pixel 10 is 21.
  auto fixed = [](const engine::MeshVertex& v) { return P{static_cast<long>(static_cast<int>(v.position.x)) * 2,
                                                  static_cast<long>(static_cast<int>(v.position.y)) * 2}; };
  const P d0 = fixed(v0), d1 = fixed(v1), d2 = fixed(v2);
  auto cross = [](P a, P b, long cx, long cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); };
  // The sign gives the winding; zero means the truncated corners lie on one line, and leaving here
  // also keeps perArea finite.
  long area = cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const long minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const long minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  const long left = std::max({minX >> 1, 0l, static_cast<long>(origin.x)});
  const long top = std::max({minY >> 1, 0l, static_cast<long>(origin.y)});
  const long right = std::min((minX >> 1) + ((maxX - minX) >> 1), static_cast<long>(origin.x) + width);
  const long bottom = std::min((minY >> 1) + ((maxY - minY) >> 1), static_cast<long>(origin.y) + height);
  if (right <= left || bottom <= top) return;
  const bool clockwise = area > 0;
  area = std::labs(area);
  const long sign = clockwise ? 1 : -1;
  // What each edge's value gains per pixel to the right (dx) and per row down (dy). The sign makes
  // the inside positive for either winding; the three values at a point add up to the area, so
  // divided by it they are the corners' weights.
  const long dx0 = sign * ((d1.y - d2.y) << 1), dx1 = sign * ((d2.y - d0.y) << 1), dx2 = sign * ((d0.y - d1.y) << 1);
  const long dy0 = sign * ((d2.x - d1.x) << 1), dy1 = sign * ((d0.x - d2.x) << 1), dy2 = sign * ((d1.x - d0.x) << 1);
  const long px = left * 2 + 1, py = top * 2 + 1;
  long row0 = sign * cross(d1, d2, px, py), row1 = sign * cross(d2, d0, px, py), row2 = sign * cross(d0, d1, px, py);
  auto topLeft = [clockwise](P a, P b) {
    return clockwise ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
  };
  // A centre exactly on an edge has the value 0, and -1 pushes it outside unless the edge is a top
  // or left one, so triangles sharing an edge do not both claim it. The colour weights leave the
  // bias out.
  const long bias0 = topLeft(d1, d2) ? 0 : -1, bias1 = topLeft(d2, d0) ? 0 : -1, bias2 = topLeft(d0, d1) ? 0 : -1;
  const engine::Rgba8 c0 = v0.color, c1 = v1.color, c2 = v2.color;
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
    // Solves start + x * step >= 0 for each edge. With corners (0,0), (4,0) and (0,4), the slanted
    // edge has start 48 - 1 = 47 and step -16 on row 0, so `to` becomes 47 / 16 = 2: pixel 3, its
    // centre right on that edge, stays out.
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
    Uint32* out = pixels + (y - origin.y) * width + (left - origin.x);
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

}  // namespace

SDL_Color ToSdl(engine::Color c) {
  const engine::Rgba8 b = engine::ToRgba8(c);
  return {b.r, b.g, b.b, b.a};
}

long ShapePainter::Paint(const engine::DrawItem& item, const engine::PixelBox& box, float scale) {
  if (box.width <= 0 || box.height <= 0) return 0;
  engine::BuildShapeMesh(mesh_, item, box, scale);
  vertices_.clear();
  for (const engine::MeshVertex& v : mesh_.vertices())
    vertices_.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}});
  long submitted = 0;
  for (const engine::Mesh::Run& run : mesh_.runs()) {
    ++calls_;
    submitted += static_cast<long>(run.count);
    SDL_SetRenderDrawBlendMode(renderer_, run.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // Indices count from the start of the whole mesh, so each run passes all the vertices and
    // moves only its place in the index list. Without a texture SDL blends by the renderer's draw
    // mode, hence setting it before each run.
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       mesh_.indices().data() + run.first, static_cast<int>(run.count));
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return submitted;
}

SDL_Rect ShapePainter::RasterisePiece(const engine::Mesh& mesh, size_t i, Uint32* pixels, int width, int height,
                                      SDL_Point origin) {
  const auto [first, last] = mesh.Piece(i);
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (size_t k = first; k < last; ++k) {
    const engine::Vector2& p = vertices[static_cast<size_t>(indices[k])].position;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // An empty piece would leave the seeds above untouched and give a rectangle of negative size.
  if (last == first) return {0, 0, 0, 0};
  for (size_t k = first; k + 2 < last; k += 3)
    FillTriangle(pixels, width, height, origin, vertices[static_cast<size_t>(indices[k])],
                 vertices[static_cast<size_t>(indices[k + 1])], vertices[static_cast<size_t>(indices[k + 2])]);
  // Has slack on every side and is not cut to the buffer, so the caller must intersect it. An x
  // range of 10.25 to 20.5 gives left 9 and width 21 - 9 + 2 = 14. ShapeCache::Compose clears its
  // layer only within this rectangle, so one too small would leak pixels into the next piece.
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  return {left, top, static_cast<int>(std::ceil(x1)) - left + 2, static_cast<int>(std::ceil(y1)) - top + 2};
}

}  // namespace sdlfront
