#include "shell/localization/rtl_utils.h"

namespace KivoCore {
namespace {

/// For a text that a lower layer fills in reading order: puts it into drawing order before it is
/// first seen.
class ReorderedText : public engine::Component {
  void OnFirstFrame() override {
    engine::Text& text = *Object().Get<engine::Text>();
    RTLUtils::SetRTLText(text.text, {}, text);
  }
};

const engine::ComponentType<ReorderedText> kType;

}  // namespace
}  // namespace KivoCore
