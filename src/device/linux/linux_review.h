#pragma once

#include "device/apps.h"
#include "device/review.h"

namespace device {

/// The sheet belongs to the store's app, so the flow fails where that is not installed.
class LinuxReview : public Review {
 public:
  LinuxReview(Apps& apps, std::string package) : _apps(apps), _package(std::move(package)) {}

  std::shared_ptr<const ReviewStep> Request() override;
  std::shared_ptr<const ReviewStep> Launch(const std::string& ticket) override;

 private:
  Apps& _apps;
  std::string _package;
};

}  // namespace device
