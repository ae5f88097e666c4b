#pragma once

#include "marketing/creative/creative_model.h"

namespace KivoCore::Creative {

namespace Serializable::CreativeParser {
/// The creatives of an answer's "creative_data", less those that can't be read, which are logged.
/// Hands the base data and the auto-pop budget to the manager, unless the whole text is unreadable.
std::vector<CreativeModelPtr> Parse(const std::string& text);
}  // namespace Serializable::CreativeParser

namespace Creative_TEMP_TEST_DATA {
/// A text for `Parse`, to try things out without a server. It names no pictures.
std::string Get();
}  // namespace Creative_TEMP_TEST_DATA

}  // namespace KivoCore::Creative
