// Grid layout.
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::setCellSize(Vec2 size) {
  cellSize_ = size;
  changed();
}
void GridLayoutGroup::setSpacing(Vec2 spacing) {
  spacing_ = spacing;
  changed();
}
void GridLayoutGroup::setStartCorner(GridCorner corner) {
  corner_ = corner;
  changed();
}
void GridLayoutGroup::setStartAxis(GridAxis axis) {
  axis_ = axis;
  changed();
}
void GridLayoutGroup::setConstraint(GridConstraint constraint) {
  constraint_ = constraint;
  changed();
}
void GridLayoutGroup::setConstraintCount(int count) {
  // The count is used as a divisor when measuring and placing, so zero and negative values become
  // 1.
  constraintCount_ = std::max(1, count);
  changed();
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  int count = int(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    // Rounds up to whole columns: 7 children in 3 rows give 2.33 and so 3 columns. The 0.001 keeps
    // a float quotient a hair above a whole number from adding an empty column.
    minColumns = preferredColumns = int(std::ceil(count / float(constraintCount_) - 0.001f));
  } else {
    // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
    // have a root of 3.16, so 4 columns.
    minColumns = 1;
    preferredColumns = int(std::ceil(std::sqrt(float(count))));
  }
  float pad = padding().horizontal();
  // Each column counts a cell and a gap, and the last gap is taken off again: 3 columns of 100
  // with spacing 10 need 330 - 10 = 320 plus padding.
  setLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
  int count = int(rectChildren().size());
  int minRows = 0;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    minRows = int(std::ceil(count / float(constraintCount_) - 0.001f));
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // The row count depends on the current width, so the horizontal pass has to be finished first.
    // At width 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns, and 7
    // children then need 3 rows.
    float width = rect().size().x;
    int cellCountX = std::max(1, int(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                (cellSize_.x + spacing_.x))));
    minRows = int(std::ceil(count / float(cellCountX)));
  }
  float minSpace = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  setLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::setCellsAlongAxis(int axis) {
  const auto& kids = rectChildren();
  int count = int(kids.size());
  if (axis == 0) {
    // Sizes first; positions wait for the vertical pass, when the width is known.
    for (RectTransform* child : kids) {
      Vec2 topLeft{0, 1};
      // Placement assumes top-left anchors. They are written only when they differ, which spares
      // children that already have them.
      if (!(child->anchorMin() == topLeft) || !(child->anchorMax() == topLeft))
        child->setAnchors(topLeft, topLeft);
      child->setSizeDelta(cellSize_);
    }
    return;
  }
  Vec2 size = rect().size();
  int cellCountX = 1, cellCountY = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    // Integer division rounded up: 7 children in 3 columns give 2 full rows and one more for the
    // remainder.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // A cell plus spacing of zero or less cannot be divided by, so the axis counts as having
    // endless room; the clamps below bring it down to the child count.
    cellCountX = cellSize_.x + spacing_.x <= 0
                     ? INT_MAX
                     : std::max(1, int(std::floor((size.x - padding().horizontal() + spacing_.x + 0.001f) /
                                                  (cellSize_.x + spacing_.x))));
    cellCountY = cellSize_.y + spacing_.y <= 0
                     ? INT_MAX
                     : std::max(1, int(std::floor((size.y - padding().vertical() + spacing_.y + 0.001f) /
                                                  (cellSize_.y + spacing_.y))));
  }
  // Relies on the order of GridCorner: an odd value is a right corner, and 2 or more is a lower
  // one. LowerRight is 3, which gives 1 and 1.
  int cornerX = int(corner_) % 2, cornerY = int(corner_) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (axis_ == GridAxis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Only the cells in use count towards the block: 2 children where 5 columns fit give actualX
    // 2, so the alignment places a block two cells wide.
    actualX = std::clamp(cellCountX, 1, std::max(1, count));
    actualY = std::clamp(cellCountY, 1, std::max(1, int(std::ceil(count / float(cellsPerMainAxis)))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, std::max(1, count));
    actualX = std::clamp(cellCountX, 1, std::max(1, int(std::ceil(count / float(cellsPerMainAxis)))));
  }
  Vec2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                actualY * cellSize_.y + (actualY - 1) * spacing_.y};
  Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int posX, posY;
    if (axis_ == GridAxis::Horizontal) {
      // With 3 cells per row, child 4 lands in column 1 of row 1, both counted from 0.
      posX = i % cellsPerMainAxis;
      posY = i / cellsPerMainAxis;
    } else {
      posX = i / cellsPerMainAxis;
      posY = i % cellsPerMainAxis;
    }
    // Mirrors within the used cells: with 3 columns, column 0 becomes 2. The start corner thus
    // changes the filling order but not where the block sits.
    if (cornerX == 1) posX = actualX - 1 - posX;
    if (cornerY == 1) posY = actualY - 1 - posY;
    setChildAlongAxis(*kids[size_t(i)], 0, start.x + (cellSize_.x + spacing_.x) * posX, cellSize_.x);
    setChildAlongAxis(*kids[size_t(i)], 1, start.y + (cellSize_.y + spacing_.y) * posY, cellSize_.y);
  }
}

}  // namespace engine
