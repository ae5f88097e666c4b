#include "engine/ui/text/font.h"

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/data/resources.h"
#include "engine/ui/text/typeface.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr float kMadeBoldWeight = 0.03f;  // ems

struct FontEntry {
  void Describe(Fields& fields) {
    fields.Add("file", file);
    fields.Add("face", face);
    fields.Add("weight", weight);
    fields.Add("bold", bold);
    fields.Add("afterDefault", after_default);
    fields.Add("fallbacks", fallbacks);
  }

  /// Null when the file is missing or damaged, which is logged once.
  const Typeface* Open() {
    if (std::exchange(tried, true)) return opened.get();
    try {
      const std::filesystem::path path(file);
      const auto baked =
          Resources::Find("fonts", path.stem().string(), {path.extension().string()});
      if (!baked) throw DataError("the font " + path.filename().string() + " is missing");
      opened = std::make_unique<Typeface>(*baked, face);
    } catch (const DataError& error) {
      Log::Error(error.what());
    }
    return opened.get();
  }

  std::string file;
  int face = 0;
  float weight = 0;
  std::string bold;
  bool after_default = false;
  std::vector<std::string> fallbacks;

  bool tried = false;
  std::unique_ptr<Typeface> opened;
};

class FontLibrary : public Service {
 public:
  FontLibrary() {
    try {
      Resources::ReadJson("settings", "fonts", [&](const Json& json) {
        _entries = FromJson<decltype(_entries)>(json, {.strict = true});
      });
    } catch (const DataError& error) {
      Log::Error(error.what());
    }
  }

  FontEntry* Find(const std::string& name) {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : &found->second;
  }

  /// The fonts to ask for a character, in order.
  const std::vector<FontEntry*>& ChainOf(const std::string& name) {
    const auto [known, added] = _chains.try_emplace(name);
    std::vector<FontEntry*>& chain = known->second;
    if (!added) return chain;
    FontEntry* own = Find(name);
    chain = {own, Find(Font().Name())};
    if (own && own->after_default) std::swap(chain[0], chain[1]);
    std::erase(chain, nullptr);
    for (const FontEntry* entry : std::vector(chain)) {
      for (const std::string& fallback : entry->fallbacks) chain.push_back(Find(fallback));
    }
    std::erase(chain, nullptr);
    return chain;
  }

 private:
  std::map<std::string, FontEntry> _entries;
  std::map<std::string, std::vector<FontEntry*>> _chains;
};

bool Draws(FontEntry* entry, char32_t character) {
  return entry && entry->Open() && entry->Open()->Has(character);
}

}  // namespace

Font::Font(std::string name) : _name(std::move(name)) {
  if (!Use<FontLibrary>().Find(_name)) throw DataError("there is no font \"" + _name + "\"");
}

bool Font::CanDraw(char32_t character) const {
  return Utf8::IsInvisible(character) || SourceOf(character, FontStyle::Normal).face;
}

float Font::Advance(char32_t character, float size, FontStyle style) const {
  const Source source = Utf8::IsInvisible(character) ? Source{} : SourceOf(character, style);
  const float advance = source.face ? source.face->Advance(character) : 0;
  return advance > 0 ? (advance + source.weight) * size : 0;
}

Font::Source Font::SourceOf(char32_t character, FontStyle style) const {
  auto& library = Use<FontLibrary>();
  for (FontEntry* entry : library.ChainOf(_name)) {
    if (!Draws(entry, character)) continue;
    if (!Includes(style, FontStyle::Bold)) return {entry->Open(), entry->weight};
    FontEntry* bold = library.Find(entry->bold);
    if (Draws(bold, character)) return {bold->Open(), bold->weight};
    return {entry->Open(), entry->weight + kMadeBoldWeight};
  }
  return {};
}

void Codec<Font>::Read(const Json& json, Font& value, const ReadContext& context) {
  value = Font(FromJson<std::string>(json, context));
}

void Codec<Font>::Write(const Font& value, Json& json) {
  Codec<std::string>::Write(value.Name(), json);
}

}  // namespace engine
