#pragma once

#include <optional>
#include <string>
#include <vector>

/// Tells an editor's inspector to show a field only for certain values of another. The game itself
/// never reads one.
struct ConditionalFieldAttribute {
  /// A single value, when it is given, stands in place of the list.
  explicit ConditionalFieldAttribute(std::string propertyToCheck,
                                     std::optional<std::string> compareValue = {},
                                     bool orCondition = false,
                                     std::vector<std::string> compareValues = {})
      : PropertyToCheck(std::move(propertyToCheck)),
        CompareValues(compareValue ? std::vector{*compareValue} : std::move(compareValues)),
        OrCodition(orCondition) {}

  std::string PropertyToCheck;
  /// As JSON, the way that content writes them.
  std::vector<std::string> CompareValues;
  bool OrCodition;
};
