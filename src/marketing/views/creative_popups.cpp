/*
 * Fills three kinds of pop-up with the data of their creative. Each `OnInit` asks the model for
 * its own data type, returns false when it can't be had, and otherwise passes the picture's url
 * and the data to `ShowFrame`; a badge or a text of its own comes after that.
 */
#include "marketing/creative/promotion_data.h"
#include "marketing/views/creative_popup_base.h"

namespace KivoCore::Creative {
using namespace engine;
using namespace Serializable;

/// Its frame is the poster of the promoted game or bundle.
template <class Data>
class PromotionPopup : public CreativePopupBase {
 protected:
  bool OnInit(const CreativeModel& model) override {
    Data* data = model.Expect<Data>();
    const std::string url = data ? data->GetPopupUrl() : "";
    // Missing data and a missing url both end as an empty `url`, so `data` is not null whenever it
    // is dereferenced here.
    if (!url.empty()) ShowFrame(url, *data);
    return !url.empty();
  }
};

class CreativePopupBundleCrossPromotion : public PromotionPopup<BundleCrossPromotionData> {};

class CreativePopupCrossPromotion : public PromotionPopup<CrossPromotionData> {
 public:
  void Describe(Fields& fields) override {
    PromotionPopup::Describe(fields);
    fields.Add("_badge", _badge);
  }

 private:
  bool OnInit(const CreativeModel& model) override {
    // The base goes first because it checks the data's type; the unchecked `As` below depends on
    // that. The badge is optional: without a url it is hidden and not requested, since
    // `RequestTexture` destroys the view's object when the url is empty.
    if (!PromotionPopup::OnInit(model)) return false;
    const std::string& badgeUrl = model.As<CrossPromotionData>()->badgeUrl;
    _badge->Object().Activate(!badgeUrl.empty());
    if (!badgeUrl.empty()) _creativeView->RequestTexture(_badge, badgeUrl);
    return true;
  }

  Ref<CreativeTextureComponent> _badge;
};

class CreativePopupRateUs : public CreativePopupBase {
 public:
  void Describe(Fields& fields) override {
    CreativePopupBase::Describe(fields);
    fields.Add("_popupText", _popupText);
  }

 private:
  bool OnInit(const CreativeModel& model) override {
    const auto* data = model.Expect<RateUsData>();
    if (!data) return false;
    ShowFrame(data->popupFrameUrl, *data);
    CreativeView::SetText(*_popupText, data->popupText);
    return true;
  }

  Ref<Text> _popupText;
};

namespace {
const ComponentType<CreativePopupCrossPromotion> kGameType;
const ComponentType<CreativePopupBundleCrossPromotion> kBundleType;
const ComponentType<CreativePopupRateUs> kRateUsType;
}  // namespace

}  // namespace KivoCore::Creative
