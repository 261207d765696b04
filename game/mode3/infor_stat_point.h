// InforStatPoint: one row of the target range's result: the hit's number and its score, coloured bad
// (below 5), normal (above 5 and below 8) or good (8 and above, and exactly 5).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Text;
}

namespace gunsim {

class InforStatPoint : public engine::Component {
 public:
  // --- set by the building code ----------------------------------------------------------------------
  engine::Ref<engine::Text> sttTxt;     // the hit's number, from 1
  engine::Ref<engine::Text> _pointHit;  // the hit's score
  engine::Color _goodColor = engine::Color::white();
  engine::Color _normalColor = engine::Color::white();
  engine::Color _badColor = engine::Color::white();

  void SetDataStat(int _stt, float _point);
};

}  // namespace gunsim
