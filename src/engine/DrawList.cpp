/*
 * Compares draw items field by field.
 */
#include "engine/DrawList.h"

namespace engine {

bool DrawItem::operator==(const DrawItem& o) const {
  // A shared pointer settles it quickly; separately built figures are compared by content, and two
  // nulls match.
  bool sameFigure = figure == o.figure || (figure && o.figure && *figure == *o.figure);
  return kind == o.kind && box == o.box && fill == o.fill && outline == o.outline && radius == o.radius &&
         outlineWidth == o.outlineWidth && sameFigure && text == o.text && lines == o.lines && fontSize == o.fontSize && bold == o.bold &&
         align == o.align;
}

}  // namespace engine
