// Children in a grid of equal cells, filled row by row (or column by column) from a start corner,
// with a flexible number of columns or a fixed count of columns or rows.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize() const { return cellSize_; }
  void setCellSize(Vec2 size);
  Vec2 spacing() const { return spacing_; }
  void setSpacing(Vec2 spacing);
  GridCorner startCorner() const { return corner_; }
  void setStartCorner(GridCorner corner);
  GridAxis startAxis() const { return axis_; }
  void setStartAxis(GridAxis axis);
  GridConstraint constraint() const { return constraint_; }
  void setConstraint(GridConstraint constraint);
  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void setConstraintCount(int count);

  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override;
  // Each pass measures the children first, so it can also be run on its own, outside a rebuild.
  void setLayoutHorizontal() override {
    calculateLayoutInputHorizontal();
    setCellsAlongAxis(0);
  }
  void setLayoutVertical() override {
    calculateLayoutInputVertical();
    setCellsAlongAxis(1);
  }

 protected:
  bool controlsChildSize(int) const override { return true; }

 private:
  void setCellsAlongAxis(int axis);

  Vec2 cellSize_{100, 100};
  Vec2 spacing_;
  GridCorner corner_ = GridCorner::UpperLeft;
  GridAxis axis_ = GridAxis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
