/*
 * Holds the colour table of the sprays and answers lookups by item id. Each row is built from hex
 * texts by `Solid` or `Gradient`, which fix its two colour lists and its kind. The public getters
 * all go through `Find`, so an unknown id is logged in one place and reaches the caller as a null
 * pointer or an empty optional.
 */
#include "salon_model/sprays/spray_info.h"

#include <map>

#include "engine/base/log.h"

using namespace engine;

namespace SprayInfo {
namespace {

using Hex = std::vector<std::string_view>;

// `view` colours the can and `use` the hair. They are kept apart because the two may differ in
// shade and in number.
struct Spray {
  Colors view, use;
  bool solid;
};

// The can shows only the first hair colour: 1081 has FF5B82 on the can, and FF5B82 with FF82A0 on
// the hair. The list must not be empty, since `front` is read without a check.
Spray Solid(const Hex& use) { return {{GetColorFromHex(use.front())}, ColorsArray(use), true}; }

// The hair colours come first and the can's second: 1121 puts C8002A and FFFF82 on the hair, but
// AA082D and FCDB36 on the can. Without a second list, as for 1130, the can shows the hair
// colours.
Spray Gradient(const Hex& use, const Hex& view = {}) {
  return {ColorsArray(view.empty() ? use : view), ColorsArray(use), false};
}

// The table is built on the first call and never changes afterwards, so the pointers handed out
// stay valid until the program ends. A hex text that can't be parsed is therefore logged during
// that first call, whichever id was asked for. Ids 1081 to 1120 are solid and 1121 to 1160 are
// gradients, but the kind comes from the function that makes the row, not from the number. An id
// must appear once, as the map would keep just one of two rows without a word.
const Spray* Find(int id) {
  static const std::map<int, Spray> _colors{
      {1081, Solid({"FF5B82", "FF82A0"})},
      {1082, Solid({"FF8C2F", "FFAE6C"})},
      {1083, Solid({"FF3833", "FF7672"})},
      {1084, Solid({"3BE4C7", "72FFE7"})},
      {1085, Solid({"AA082D", "D34364"})},
      {1086, Solid({"05937B", "35BEA7"})},
      {1087, Solid({"FFF373"})},
      {1088, Solid({"FD2F5F", "FF6488"})},
      {1089, Solid({"81F9FC", "46FAFF"})},
      {1090, Solid({"0ABDC1", "5FD7DA"})},
      {1091, Solid({"7A2897", "AE56CD"})},
      {1092, Solid({"FF8BC8", "FFB6DC"})},
      {1093, Solid({"AE4EE5", "D182FF"})},
      {1094, Solid({"FB49A7", "FF6BB9"})},
      {1095, Solid({"801AEA", "A44AFF"})},
      {1096, Solid({"A554FB", "BE80FF"})},
      {1097, Solid({"1E6191"})},
      {1098, Solid({"21A1A4", "5EC0C2"})},
      {1099, Solid({"73C3FE", "98D3FE"})},
      {1100, Solid({"FF3EFB", "FF6DFC"})},
      {1101, Solid({"FD7B6D", "FDA79D"})},
      {1102, Solid({"AF1709", "EA5243"})},
      {1103, Solid({"D41908", "FF6051"})},
      {1104, Solid({"A0D7FE", "CBE9FE"})},
      {1105, Solid({"FA0272", "FF3D94"})},
      {1106, Solid({"FC6588", "FC8CA6"})},
      {1107, Solid({"30120F"})},
      {1108, Solid({"057D95", "46B0C5"})},
      {1109, Solid({"BD12B9", "E253DF"})},
      {1110, Solid({"AB0B53", "7A0037"})},
      {1111, Solid({"8A0286", "51024F"})},
      {1112, Solid({"FF6BB9", "FF9FD1"})},
      {1113, Solid({"1B2054"})},
      {1114, Solid({"3C6FE1", "2E4A89"})},
      {1115, Solid({"DCB1FF", "FF989F"})},
      {1116, Solid({"85DBE0", "C3E8F1"})},
      {1117, Solid({"C225BE", "A0499E"})},
      {1118, Solid({"B92CFF", "AE6CCF"})},
      {1119, Solid({"97A3FF", "AAB2F1"})},
      {1120, Solid({"FF6376", "FF556A"})},
      {1121, Gradient({"C8002A", "FFFF82"}, {"AA082D", "FCDB36"})},
      {1122, Gradient({"FFF329", "00FAFD"}, {"FEE05A", "82F9FF"})},
      {1123, Gradient({"FF9300", "FF201C"}, {"FF8C2F", "FF3833"})},
      {1124, Gradient({"FF2826", "FF7295"}, {"E92452", "FF82A0"})},
      {1125, Gradient({"1E967D", "3BE3C7"}, {"05937B", "3BE4C7"})},
      {1126, Gradient({"FB5AA0", "AA031E"}, {"FF5DA6", "AA082D"})},
      {1127, Gradient({"FF2F4A", "00E4C7"}, {"FB344B", "3BE4C7"})},
      {1128, Gradient({"FF4A00", "FFFB51"}, {"FF8C2F", "FCDB36"})},
      {1129, Gradient({"580B7E", "D672FF"}, {"560B7C", "D672FF"})},
      {1130, Gradient({"F849AB", "AE4EE5"})},
      {1131, Gradient({"A027CE", "81F9FC"}, {"A128CE", "81F9FC"})},
      {1132, Gradient({"752692", "FF9EE9"}, {"7D2B99", "FF9EE9"})},
      {1133, Gradient({"83F6FB", "FF57B0"}, {"86F1F9", "FF57B0"})},
      {1134, Gradient({"0BBEC1", "BEFFFF"}, {"10BFC3", "BEFFFF"})},
      {1135, Gradient({"FDC7F3", "8B13B7"}, {"FEC9F3", "8B13B7"})},
      {1136, Gradient({"FD58E6", "8C13D0"}, {"F854E4", "8C13D0"})},
      {1137, Gradient({"03033C", "B2F1FF"}, {"1B1B7B", "73C3FE"})},
      {1138, Gradient({"046B6D", "93FBFD"}, {"21A1A4", "82F9FF"})},
      {1139, Gradient({"FB9081", "D11003"}, {"FD7B6D", "D41908"})},
      {1140, Gradient({"BBE4FB", "054DA0"}, {"9BD2F9", "0754A2"})},
      {1141, Gradient({"AF1808", "FF3EFB"}, {"AF1709", "FF3EFB"})},
      {1142, Gradient({"131367", "FE5542"}, {"1B1B7B", "FE5542"})},
      {1143, Gradient({"0DBDC3", "FC3018"}, {"0ABFC6", "FC3018"})},
      {1144, Gradient({"141368", "FF3EFB"}, {"1B1B7B", "FF3EFB"})},
      {1145, Gradient({"FF92DB", "FF0062"}, {"FF91D9", "FF0062"})},
      {1146, Gradient({"FFE13A", "FF0CE0"})},
      {1147, Gradient({"A60032", "DD00BF"})},
      {1148, Gradient({"FF00E0", "FF91AF"})},
      {1149, Gradient({"00C0D3", "FFFF00"})},
      {1150, Gradient({"FF5BFF", "C50038"})},
      {1151, Gradient({"FF0075", "FFC703"})},
      {1152, Gradient({"FFFF65", "A2008B"})},
      {1153, Gradient({"15144D", "6361F9"})},
      {1154, Gradient({"3C6FE1", "6AB2FF"})},
      {1155, Gradient({"DCB1FF", "E913E6"})},
      {1156, Gradient({"E42BF5", "BAFBFF"})},
      {1157, Gradient({"6BFFFA", "6AB2FF"})},
      {1158, Gradient({"3B6EDF", "B92CFF"})},
      {1159, Gradient({"0042BB", "83D9E0"})},
      {1160, Gradient({"7C8BFF", "FF6376"})},
  };
  const auto found = _colors.find(id);
  if (found != _colors.end()) return &found->second;
  // Logged on each failed lookup, so asking for both the kind and the colours of an unknown id
  // logs it twice.
  Log::Error(fmt::format("The item [{}] colors was not found!", id));
  return nullptr;
}

}  // namespace

// The result points into the table; the caller doesn't own it and must check for null.
const Colors* GetViewColors(int id) {
  const Spray* spray = Find(id);
  return spray ? &spray->view : nullptr;
}

const Colors* GetUseColors(int id) {
  const Spray* spray = Find(id);
  return spray ? &spray->use : nullptr;
}

// There are three answers: true for solid, false for a gradient, and empty for an unknown id.
// Testing the optional itself only tells whether the spray exists, so the value has to be
// dereferenced to learn its kind.
std::optional<bool> GetIsSolid(int id) {
  const Spray* spray = Find(id);
  return spray ? std::optional(spray->solid) : std::nullopt;
}

Color GetColorFromHex(std::string_view hex) {
  const std::optional<Color> color = Color::FromHex(hex);
  if (!color) Log::Error(fmt::format("Can't parse hex[{}] to color", hex));
  // The fallback keeps a bad text from shortening a list, so the colours after it hold their
  // places.
  return color.value_or(kClear);
}

// Gives one colour for each text, in the same order; an empty list gives an empty result.
Colors ColorsArray(const std::vector<std::string_view>& hexValues) {
  Colors colors;
  for (const std::string_view hex : hexValues) colors.push_back(GetColorFromHex(hex));
  return colors;
}

}  // namespace SprayInfo
