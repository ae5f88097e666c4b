#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"

namespace KivoCore::Creative {

class CreativeModel;
namespace Serializable {
class PromotionData;
}

/// What a tap on a creative does. Store pages and rating lie behind the parental gate.
class CreativeCTA {
 public:
  using Report = std::function<void(bool)>;

  static inline engine::Event<CreativeCTA&> OnCTAExecutedAction;
  /// With the number of the option, for a game that offers a choice of what to play next.
  static inline engine::Event<int> OnPlayNextClickAction;

  explicit CreativeCTA(CreativeModel& creativeModel) : _creativeModel(creativeModel) {}

  /// `onFinish` hears whether it was carried out, before that is announced and recorded. It may be
  /// empty; it may also run after its caller is gone, so it captures a `Ref`.
  void Execute(Report onFinish);
  /// For a page that carried the action out and recorded it. The widget goes.
  void OnCTAExecutedByOutsideBehaviour();

  std::vector<int> ExtraParamsForTracking;
  bool DidActionExecuted = false;

 private:
  void Promote(Serializable::PromotionData& data, const Report& report);
  void ExecuteWithParentalGate(std::function<void()> action, const Report& report);
  void OnCTAExecuted();

  CreativeModel& _creativeModel;
};

/// Launches an installed game. For any other it opens the store page behind the gate, and tells
/// analytics that this creative got past it.
void OpenPromotedGame(CreativeModel& model, int gameId, CreativeCTA::Report report);

}  // namespace KivoCore::Creative
