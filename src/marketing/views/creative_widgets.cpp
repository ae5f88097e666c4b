/*
 * Fills the corner widgets of four kinds of creative. `Init` of the base calls `OnInit`, which
 * checks the data, requests the picture and sets what lies on it; false makes the base destroy the
 * widget. Promotions share one template and stay after a tap, while captioned widgets keep the
 * base's behaviour and go once their tap has succeeded.
 */
#include "marketing/creative/promotion_data.h"
#include "marketing/views/creative_widget_base.h"

namespace KivoCore::Creative {
using namespace engine;
using namespace Serializable;

/// Shows the promoted game or bundle, and stays after a tap.
template <class Data>
class PromotionWidget : public CreativeWidgetBase {
 public:
  void Describe(Fields& fields) override {
    CreativeWidgetBase::Describe(fields);
    fields.Add("_logo", _logo);
  }

 private:
  bool OnInit(const CreativeModel& model) override {
    Data* data = model.Expect<Data>();
    const std::string url = data ? data->GetWidgetUrl() : "";
    // Refused here, before the request, so that the base destroys the widget without recording it
    // in the model.
    if (url.empty()) return false;
    _creativeView->RequestTexture(_frame, url);
    RemoteTexturesManager& cache = *RemoteTexturesManager::Instance;
    // Has to follow the request, as it moves only a download that is already in the queue. The
    // queue knows pictures by texture name, hence the conversion from the url.
    cache.PutOnTopOfTheDownloadRequestsQueueIfInQueue(cache.GetTextureNameForUrl(url));
    _logo->Activate(data->showLogo);
    return true;
  }
  // Overrides the base's destruction, so the promotion can be tapped again.
  void OnCTAExecuted() override {}

  Ref<SceneObject> _logo;
};

class CreativeWidgetCrossPromotion : public PromotionWidget<CrossPromotionData> {};
class CreativeWidgetBundleCrossPromotion : public PromotionWidget<BundleCrossPromotionData> {};

/// A picture with a word on it.
class CaptionedWidget : public CreativeWidgetBase {
 public:
  void Describe(Fields& fields) override {
    CreativeWidgetBase::Describe(fields);
    fields.Add("_text", _text);
  }

 protected:
  void Show(const std::string& url, const TextChoice& caption) {
    _creativeView->RequestTexture(_frame, url);
    // A caption without a key hides the text object and leaves the picture alone.
    CreativeView::SetText(*_text, caption);
  }

 private:
  Ref<Text> _text;
};

class CreativeWidgetPlayNext : public CaptionedWidget {
  bool OnInit(const CreativeModel& model) override {
    auto* data = model.Expect<PlayNextData>();
    if (!data) return false;
    const PlayNextData::OptionInfo* option = data->GetOptionToUse();
    // Valid data is not enough for this kind: both the picture and its url come from the chosen
    // option, so without one there is nothing to show.
    if (!option) {
      Utils::SystemLogError("option is null!");
      return false;
    }
    DownloadTextureFirst(option->imageUrl);
    Show(option->imageUrl, data->widgetText);
    return true;
  }
};

class CreativeWidgetRateUs : public CaptionedWidget {
  bool OnInit(const CreativeModel& model) override {
    const auto* data = model.Expect<RateUsData>();
    // The result depends on the data alone; a picture that fails later is handled by the view,
    // which destroys the object.
    if (data) Show(data->widgetFrameUrl, data->widgetText);
    return data != nullptr;
  }
};

namespace {
const ComponentType<CreativeWidgetCrossPromotion> kGameType;
const ComponentType<CreativeWidgetBundleCrossPromotion> kBundleType;
const ComponentType<CreativeWidgetPlayNext> kPlayNextType;
const ComponentType<CreativeWidgetRateUs> kRateUsType;
}  // namespace

}  // namespace KivoCore::Creative
