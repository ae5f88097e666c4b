#pragma once

#include <memory>
#include <string>

namespace device {

enum class ReviewError { NoError, StoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };

/// One step of the flow. It ends in a later frame.
struct ReviewStep {
  bool done = false;
  ReviewError error = ReviewError::NoError;
  /// What a request that worked gives to `Launch`.
  std::string ticket;
};

/// The store's own rating sheet. It never tells whether the user rated.
class Review {
 public:
  virtual ~Review() = default;

  virtual std::shared_ptr<const ReviewStep> Request() = 0;
  virtual std::shared_ptr<const ReviewStep> Launch(const std::string& ticket) = 0;
};

}  // namespace device
