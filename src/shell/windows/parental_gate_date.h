#pragma once

#include <vector>

#include "core/utils/timers.h"
#include "engine/ui/text/text.h"

namespace KivoCore {

/// Asks for a grown-up's year of birth. A wrong year only shakes it; closing it is the wrong
/// answer.
class ParentalGateDate : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Shows it afresh. Either callback may be empty.
  void Init(Action onRightAnswer, Action onWrongAnswer);
  void OnTapNumber(int number);
  void OnTapUndo();
  void OnTapClose();

 private:
  void OnCreate() override;
  void FitToScreen();
  void ResetDate();
  bool IsRightYear() const;
  void Accept();
  void Refuse();
  void ShrinkAway(Action then);
  /// Ends the panel's tweens, and puts it back as it was made.
  void Settle();

  engine::Ref<engine::SceneObject> _window;
  std::vector<engine::Ref<engine::Text>> _dateDigitsTexts;
  Action _onRightAnswer, _onWrongAnswer;
  size_t _currentdigit = 0;
  engine::Vec2 _startScale{1};
  engine::Vec2 _startOffset{0};
  bool _isClosing = false;
};

}  // namespace KivoCore
