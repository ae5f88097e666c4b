/*
 * Brings the output folder in step with the content folder, redrawing the atlases whose recipes,
 * or the program itself, have changed. Bake collects plain files and recipes, groups the recipes
 * into atlases, and compares their hashes with the ledger left in the output. Atlases that match
 * take over their old records; the rest go to BakeInParallel. The model tables come after drawing
 * because they need the pivot shifts in the records. Last, files listed in the previous ledger
 * that this run did not produce are removed, and the new ledger is written.
 */
#include "bake.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "atlas.h"
#include "model_tables.h"
#include "sentences.h"
#include "sheets.h"
#include "sprite.h"
#include "wardrobe.h"

namespace bake {
namespace {

/// What the last bake wrote: {"atlases": {name: {"hash", "pages", "sprites"}}, "files": [...]}.
constexpr std::string_view kLedgerFile = ".baked.json";

struct Atlas {
  std::string name;
  std::vector<Recipe> recipes;
  size_t hash = 0;
  Json baked;
};

/// The resources that are not pictures, by their path in the output.
using PlainFiles = std::map<std::string, std::string>;

PlainFiles CopiedFiles(const fs::path& content) {
  struct Folder {
    std::string_view name;
    std::set<fs::path> endings;  // none: every file
  };
  const std::array<Folder, 7> folders{{{"scenes", {}},
                                       {"templates", {}},
                                       {"rigs", {}},
                                       {"settings", {}},
                                       {"text", {}},
                                       {"sound", {".ogg"}},
                                       {"video", {".mp4", ".webm"}}}};
  PlainFiles files;
  for (const Folder& folder : folders) {
    for (const fs::path& file : FilesUnder(content / folder.name)) {
      if (!folder.endings.empty() && !folder.endings.contains(file.extension())) continue;
      files[file.lexically_relative(content).string()] = ReadFile(file);
    }
  }
  if (const fs::path list = content / "settings/fonts.json"; fs::exists(list)) {
    for (const Json& font : ReadJson(list)) {
      if (!font.contains("file")) continue;
      About(list.string(), [&] {
        const fs::path file = list.parent_path() / font["file"].get<std::string>();
        // The font's path is resolved against the folder of fonts.json, but just its file name is
        // kept in the output, directly under fonts/.
        files["fonts/" + file.filename().string()] = ReadFile(file);
      });
    }
  }
  return files;
}

std::vector<Atlas> GroupByAtlas(std::vector<Recipe> recipes) {
  std::map<std::string, fs::path> sources;
  std::map<std::string, std::vector<Recipe>> groups;
  for (Recipe& recipe : recipes) {
    // emplace leaves an existing entry alone, so `first` leads to the earlier recipe of that name.
    // Names must be unique across all atlases, not just within one.
    if (const auto [first, is_new] = sources.emplace(recipe.name, recipe.source); !is_new) {
      throw std::runtime_error(fmt::format("{}: the sprite \"{}\" is already made by {}",
                                           recipe.source.string(), recipe.name,
                                           first->second.string()));
    }
    groups[recipe.atlas].push_back(std::move(recipe));
  }
  // A changed baker may draw differently, so the program itself is part of every hash.
  const size_t baker = std::hash<std::string>{}(ReadFile("/proc/self/exe"));
  std::vector<Atlas> atlases;
  // The map hands out atlases sorted by name, so the order in which SpriteIndex joins them does
  // not depend on the order of the recipes.
  for (auto& [name, members] : groups) {
    std::string fingerprint = std::to_string(baker);
    for (const Recipe& recipe : members) fingerprint += recipe.Fingerprint();
    atlases.push_back({name, std::move(members), std::hash<std::string>{}(fingerprint), {}});
  }
  return atlases;
}

Json ReadLedger(const fs::path& file) {
  // With exceptions off, a damaged ledger parses to a discarded value. That has neither key, so it
  // is treated like a missing ledger and everything is redrawn.
  Json ledger = fs::exists(file) ? Json::parse(ReadFile(file), nullptr, false) : Json();
  if (ledger.contains("atlases") && ledger.contains("files")) return ledger;
  return {{"atlases", Json::object()}, {"files", Json::array()}};
}

// `baked` is null for an atlas the ledger does not know. Page files are looked up but not read, so
// a deleted page leads to a redraw.
bool IsCurrent(const Json& baked, const Atlas& atlas, const fs::path& out) {
  return baked.is_object() && baked["hash"] == atlas.hash &&
         std::ranges::all_of(baked["pages"], [&](const Json& page) {
           return fs::exists(out / page["file"].get<std::string>()) &&
                  fs::exists(out / page["half"].get<std::string>());
         });
}

void BakeInParallel(const std::vector<Atlas*>& atlases, const fs::path& out) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Each index is handed out once, so no two workers touch the same atlas and the records need
    // no lock.
    for (size_t i = next++; i < atlases.size(); i = next++) {
      Atlas& atlas = *atlases[i];
      atlas.baked = BakeAtlas(atlas.name, atlas.recipes, out);
      atlas.baked["hash"] = atlas.hash;
    }
  };
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get() rethrows a worker's error. The remaining futures come from std::async and wait in their
  // destructors, and they are destroyed before `next` and `work`, which their threads still use.
  for (auto& worker : workers) worker.get();
}

Json SpriteIndex(const std::vector<Atlas>& atlases) {
  Json pages = Json::array();
  Json sprites = Json::array();
  for (const Atlas& atlas : atlases) {
    for (Json sprite : atlas.baked["sprites"]) {
      // Page numbers start at 0 in every atlas, so they are shifted by the pages already listed:
      // with 2 pages before it, page 0 becomes 2. This atlas's own pages must therefore be added
      // after its sprites.
      sprite["page"] = sprite["page"].get<size_t>() + pages.size();
      // `sprite` is a copy, so PivotShifts still finds the value in the atlas's record.
      sprite.erase(kPivotShift);
      sprites.push_back(std::move(sprite));
    }
    for (const Json& page : atlas.baked["pages"]) pages.push_back(page);
  }
  return {{"pages", std::move(pages)}, {"sprites", std::move(sprites)}};
}

std::map<std::string, Pair> PivotShifts(const std::vector<Atlas>& atlases) {
  std::map<std::string, Pair> shifts;
  for (const Atlas& atlas : atlases) {
    for (const Json& sprite : atlas.baked["sprites"]) {
      if (sprite.contains(kPivotShift)) sprite[kPivotShift].get_to(shifts[sprite["name"]]);
    }
  }
  return shifts;
}

}  // namespace

Summary Bake(const fs::path& content, const fs::path& out) {
  if (!fs::is_directory(content)) throw std::runtime_error(content.string() + ": not a folder");
  PlainFiles files = CopiedFiles(content);
  std::erase_if(files, [](const auto& file) { return file.first.starts_with(kSentencesFolder); });
  for (const auto& [path, table] : SentenceTables(content)) files[path] = table.dump();
  std::vector<Recipe> recipes = ReadSheets(content / "art");
  std::optional<Catalogue> catalogue;
  if (const fs::path file = content / "model/catalogue.json"; fs::exists(file)) {
    // The catalogue outlives this block because ModelTables needs it once the atlases are drawn.
    std::ranges::move(WardrobeRecipes(catalogue.emplace(file), content / "art/wardrobe"),
                      std::back_inserter(recipes));
  }
  const size_t sprite_count = recipes.size();
  std::vector<Atlas> atlases = GroupByAtlas(std::move(recipes));

  Json ledger = ReadLedger(out / kLedgerFile);
  // Takes the old records out, so the ledger starts with no atlases and gains back those that
  // prove current. The old "files" list stays until the end, because the clean-up reads it.
  Json known = std::exchange(ledger["atlases"], Json::object());
  std::vector<Atlas*> changed;
  for (Atlas& atlas : atlases) {
    if (IsCurrent(known[atlas.name], atlas, out)) {
      ledger["atlases"][atlas.name] = atlas.baked = std::move(known[atlas.name]);
    } else {
      changed.push_back(&atlas);
    }
  }
  if (!changed.empty()) {
    // Forget them first: a bake that fails half way must not leave new pages under old records.
    WriteFile(out / kLedgerFile, ledger.dump());
    BakeInParallel(changed, out);
    for (const Atlas* atlas : changed) ledger["atlases"][atlas->name] = atlas->baked;
  }

  if (catalogue) {
    for (const auto& [path, table] : ModelTables(*catalogue, PivotShifts(atlases)))
      files[path] = table.dump();
  }
  const Json index = SpriteIndex(atlases);
  files["sprites.json"] = index.dump();
  std::set<std::string> written;
  for (const Json& page : index["pages"]) {
    for (const char* key : {"file", "half"}) written.insert(page[key].get<std::string>());
  }
  for (const auto& [path, bytes] : files) {
    WriteFile(out / path, bytes);
    written.insert(path);
  }
  for (const std::string path : ledger["files"]) {
    if (!written.contains(path)) fs::remove(out / path);
  }
  ledger["files"] = written;
  WriteFile(out / kLedgerFile, ledger.dump());
  return {sprite_count, atlases.size(), changed.size()};
}

}  // namespace bake
