// Any text that a label may be given, through the right-to-left converter and as it stands.

#include "engine/scene/template.h"
#include "fuzz/playground.h"
#include "shell/localization/rtl_utils.h"

namespace fuzz {

std::vector<std::string> Seeds(const Playground&) {
  return {"שלום (world) 12:30, ~<b>~עולם~</b>~!\n[א] -5%",
          "<size=40><color=#ff0000>red</color></size> <i>é</i>", "สวัสดีครับ 你好，世界。"};
}

void Try(Playground& playground, const std::string& text, std::optional<uint64_t> play) {
  // The label is spawned with the first text and then reused, so thousands of texts do not fill
  // the canvas.
  static const engine::Ref<engine::Text> label = engine::Template::Load("Kit/Label")
                                                     .Spawn(playground.Game().Find("Canvas"))
                                                     .Get<engine::Text>();
  // The low bits of the length serve as switches, which keeps a text's options the same on every
  // run. A length of 5 sets `lines` and `forceRTL` but not `removeLines`.
  const size_t switches = text.size();
  KivoCore::RTLUtils::SetRTLText(text,
                                 {.lines = (switches & 1) != 0,
                                  .removeLines = (switches & 2) != 0,
                                  .align = true,
                                  .forceRTL = (switches & 4) != 0},
                                 *label);
  // The result is dropped; the call is there to run the line breaking on the converted text, and
  // again below on the raw one.
  label->Lines();
  label->text = text;
  label->Lines();
  if (play) playground.Game().Frames();
}

}  // namespace fuzz
