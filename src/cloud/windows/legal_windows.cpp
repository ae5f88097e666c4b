/*
 * Fills a window with a legal text from the resources. `PrivacyPolicy` and `TermsOfUse` differ
 * only in the path they give to `Show` on their first frame.
 */
#include "cloud/windows/cloud_window.h"
#include "core/utils/loading.h"
#include "engine/ui/text/text.h"

namespace KivoCore {
using namespace engine;

/// Shows a text resource whole.
class LegalWindow : public CloudWindow {
 public:
  void Describe(Fields& fields) override {
    Window::Describe(fields);
    fields.Add("text", text);
  }

 protected:
  void Show(const std::string& resource) {
    // If the resource cannot be loaded, the label keeps the text it was laid out with.
    if (const auto asset = Utils::LoadFromResources<TextAsset>(resource)) text->text = asset.text;
  }

 private:
  Ref<Text> text;
};

class PrivacyPolicy : public LegalWindow {
  void OnFirstFrame() override { Show("KivoCore/Text/privacy"); }
};

class TermsOfUse : public LegalWindow {
  void OnFirstFrame() override { Show("KivoCore/Text/tou"); }
};

namespace {
const ComponentType<PrivacyPolicy> kPrivacyPolicy;
const ComponentType<TermsOfUse> kTermsOfUse;
}  // namespace

}  // namespace KivoCore
