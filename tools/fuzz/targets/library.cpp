// The library's description.

#include "core/utils/loading.h"
#include "engine/data/json.h"
#include "fuzz/playground.h"
#include "library/data/library_data_manager.h"
#include "library/scene/library_manager.h"

namespace fuzz {
using namespace KivoCore::Library;

std::vector<std::string> Seeds(const Playground& playground) {
  return playground.Sent("library_json");
}

void Try(Playground& playground, const std::string& text, std::optional<uint64_t> play) {
  auto data = KivoCore::Utils::TryLoadSerializableClassFromString<LibraryData>(text);
  if (!data) return;
  // The parsed data moves into the current library first, and the reference is to that place, so
  // the calls below work on the library that the game itself uses.
  LibraryData& library = CurrentLibrary() = std::move(*data);
  library.Init(true);
  library.RefreshSectionsIfNeeded();
  library.GetFeaturedGame();
  if (!play) return;

  // The text travels as a string inside the reply, as the real server sends it. It must be set
  // before Resume, which makes the game ask again.
  playground.Answer("get_library",
                    engine::WireText({{"data", {{"result", "1"}, {"library_json", text}}}}));
  playground.Resume();
  playground.Load("Home");
  LibraryManager::OpenScene(LibraryType::Regular, engine::Scenes::Mode::Replace);
  playground.Game().Frames(10);
  playground.Fumble(*play, 60);
}

}  // namespace fuzz
