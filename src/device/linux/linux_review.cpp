#include "device/linux/linux_review.h"

#include "device/linux/in_background.h"

namespace device {
namespace {

constexpr const char* kStorePackage = "com.android.vending";

std::shared_ptr<const ReviewStep> EndLater(ReviewError error, std::string ticket = "") {
  const auto step = std::make_shared<ReviewStep>();
  InBackground([] {}, [=](bool) { *step = {true, error, ticket}; });
  return step;
}

}  // namespace

std::shared_ptr<const ReviewStep> LinuxReview::Request() {
  if (!_apps.IsInstalled(kStorePackage)) return EndLater(ReviewError::StoreNotFound);
  return EndLater(ReviewError::NoError, "market://review?id=" + _package);
}

std::shared_ptr<const ReviewStep> LinuxReview::Launch(const std::string& ticket) {
  const bool shown = _apps.OpenUrlIn(kStorePackage, ticket);
  return EndLater(shown ? ReviewError::NoError : ReviewError::ErrorLaunchingFlow);
}

}  // namespace device
