// One frame as data: what to paint, in paint order, in canvas units (the 1080 x 1920 layout
// canvas, origin bottom left, y up), with the letterbox that maps the canvas into the output and
// the colours of the background and the bars. Every look is already decided here: colours are
// final (tints, dimming, highlights and switch states applied), icons are given as their filled
// pieces, text is in the case it shows in. A painter only maps the items to pixels and paints.
//
// The items:
//   Clip     the rectangle (box, never rotated) every later item is cut to, until the next Clip;
//   Box      a rounded box (radius in canvas units; 0 is square) filled with `fill`, with a band of
//            `outlineWidth` just inside its edge in `outline`; a transparent fill leaves a ring;
//   Ellipse  the ellipse inscribed in the box, filled and outlined the same way;
//   Figure   an icon: its pieces, in a square of the box's shorter side about the box's centre;
//   Text     one label, already fitted (TextMeasure::Fit): its lines, each drawn at `fontSize` with
//            its baseline through `at` and its left end, middle or right end there (by `align`),
//            as measured in the painter's own font. The box is the label's anchor and bounds as
//            laid out: one line has the middle of its capitals on (cx, cy), several lines are a
//            block centred on it, `fontSize` apart times the line height.
// Boxes turn by `degrees` counter-clockwise about their centre.
//
// A plain value built by the FrameBuilder every frame, painted by a Painter; two lists compare
// equal exactly when they paint the same picture. Figures are immutable and shared between lists.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Letterbox.h"
#include "engine/Math.h"
#include "engine/Renderers.h"

namespace engine {

// A box on the canvas: centre and size in canvas units, rotation in degrees counter-clockwise.
struct CanvasBox {
  float cx = 0, cy = 0, width = 0, height = 0, degrees = 0;
  bool operator==(const CanvasBox&) const = default;
};

// One filled piece of a figure, in units of the figure's side with the origin at its centre, y up.
struct FigurePiece {
  enum class Kind { Polygon, RoundedRect, Ellipse, Stroke };
  Kind kind = Kind::Polygon;
  // Polygon: a convex (or star-shaped about its centroid) outline, counter-clockwise.
  // RoundedRect: the lower-left and upper-right corners. Ellipse: the centre, then the radii.
  // Stroke: the points of a line `radius` half-wide with round ends, back to the first if closed.
  std::vector<Vector2> points;
  float radius = 0;  // RoundedRect: corner radius; Stroke: half its width
  bool closed = false;
  Color color;
  bool operator==(const FigurePiece&) const = default;
};

struct Figure {
  std::vector<FigurePiece> pieces;
  bool operator==(const Figure&) const = default;
};

// One line of a text run: what it says and where its baseline's aligned point is (canvas units).
struct TextLine {
  std::string text;
  Vector2 at;
  bool operator==(const TextLine&) const = default;
};

struct DrawItem {
  enum class Kind { Clip, Box, Ellipse, Figure, Text };
  Kind kind = Kind::Box;
  CanvasBox box;
  Color fill{0, 0, 0, 0};     // Box, Ellipse, Figure (only to tell figures apart), Text: the colour
  Color outline{0, 0, 0, 0};  // Box, Ellipse
  float radius = 0;           // Box: corner radius
  float outlineWidth = 0;     // Box, Ellipse
  std::shared_ptr<const Figure> figure;  // Figure
  std::string text;                      // Text: the whole label, as it shows
  std::vector<TextLine> lines;           // Text: what a painter draws
  float fontSize = 0;                    // Text, canvas units, final
  bool bold = false;                     // Text
  TextAlign align = TextAlign::Center;   // Text

  bool operator==(const DrawItem& o) const;
};

struct DrawList {
  Letterbox letterbox{1, 1};
  Color background{0, 0, 0, 1};
  Color bars{0, 0, 0, 1};
  std::vector<DrawItem> items;

  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
