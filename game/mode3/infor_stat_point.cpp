// A result row's texts and colour.
#include "game/mode3/infor_stat_point.h"

#include <string>

#include "engine/ui/text.h"
#include "game/mode3/score_text.h"

namespace gunsim {

// Fills one result row, setting the good colour first and overriding it below 5 or strictly
// between 5 and 8: 4.9 turns bad, 6 normal, 9 stays good.
void InforStatPoint::SetDataStat(int _stt, float _point) {
  engine::Text* score = _pointHit.get();
  if (score) score->setColor(_goodColor);
  if (engine::Text* number = sttTxt.get()) number->setText(std::to_string(_stt));
  if (!score) return;
  if (_point < 5)
    score->setColor(_badColor);
  else if (_point > 5 && _point < 8)
    score->setColor(_normalColor);
  score->setText(ScoreText(_point));
}

}  // namespace gunsim
