/*
 * Turns JSON descriptions into trees of objects, in two stages. `Expand` lays a description over
 * its template, and does the same for the children it adds, so that the result is plain JSON with
 * no template or override left; `OfTemplate` caches that result by path. `Build` then makes all
 * objects and components, reads the fields when the tree is complete, and calls `OnFieldsRead`
 * last. On the way `DataError` is given the name of the object concerned.
 */
#include "engine/scene/description.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/service.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"

namespace engine::Description {
namespace {

constexpr ReadContext kStrict{.strict = true};

struct TemplateCache : Service {
  /// An empty entry is being expanded.
  std::map<std::string, std::shared_ptr<const Json>> by_path;
};

void LayOver(Json& object, const Json& changes);

// `anchor`, `anchors` and `fill` exclude one another, so a change to one drops what the template
// said with any of them, and `fill` drops its position and size too. A template with `anchor` and
// `size`, changed by `fill`, keeps only `fill`. Erasing comes before writing, so a position given
// together with `fill` stays.
void LayRectOver(Json& rect, const Json& changes) {
  if (changes.contains("anchor") || changes.contains("anchors") || changes.contains("fill")) {
    for (const char* key : {"anchor", "anchors", "fill"}) rect.erase(key);
  }
  if (changes.contains("fill")) {
    for (const char* key : {"position", "size"}) rect.erase(key);
  }
  json::ForEachMember(changes,
                      [&](const std::string& key, const Json& value) { rect[key] = value; });
}

void LayComponentsOver(Json& components, const Json& changes) {
  json::ForEachMember(changes, [&](const std::string& type, const Json& fields) {
    if (fields.is_null()) {
      if (components.erase(type) == 0) throw DataError("there is no such component to remove");
      return;
    }
    // `emplace` leaves a component that is already there as it is, so only the fields named in the
    // change are replaced, each as a whole. A type that the template lacks starts from an empty
    // object and is thereby added.
    Json& merged = components.emplace(type, Json::object()).first.value();
    json::ForEachMember(fields,
                        [&](const std::string& key, const Json& value) { merged[key] = value; });
  });
}

// Goes down one name at a time: "Panel/Title" finds the child "Panel" and then overrides "Title"
// within it. The first child of a matching name is taken, and null removes it with everything
// below it.
void Override(Json& object, std::string_view path, const Json& changes) {
  const size_t slash = path.find('/');
  // An object without children gets an empty list, so that the search ends in the error below.
  Json& children = object.emplace("children", Json::array()).first.value();
  const auto child = std::find_if(children.begin(), children.end(), [&](const Json& candidate) {
    return candidate.value("name", "") == path.substr(0, slash);
  });
  if (child == children.end()) throw DataError("there is no such object to override");
  if (slash != std::string_view::npos) {
    Override(*child, path.substr(slash + 1), changes);
  } else if (changes.is_null()) {
    children.erase(child);
  } else {
    LayOver(*child, changes);
  }
}

// Changes only what `changes` names. `children` adds to those that the template brought, each
// expanded first; only `overrides` reaches into children that are already there.
void LayOver(Json& object, const Json& changes) {
  const auto member = [&](const std::string& key, Json empty) -> Json& {
    return object.emplace(key, std::move(empty)).first.value();
  };
  json::ForEachMember(changes, [&](const std::string& key, const Json& value) {
    if (key == "rect") {
      LayRectOver(member(key, Json::object()), value);
    } else if (key == "components") {
      LayComponentsOver(member(key, Json::object()), value);
    } else if (key == "children") {
      json::ForEachItem(
          value, [&](const Json& child) { member(key, Json::array()).push_back(Expand(child)); });
    } else if (key == "overrides") {
      json::ForEachMember(value, [&](const std::string& path, const Json& inner) {
        Override(object, path, inner);
      });
    } else if (key == "name" || key == "tag") {
      object[key] = FromJson<std::string>(value, kStrict);
    } else if (key == "active") {
      object[key] = FromJson<bool>(value, kStrict);
    } else if (key == "layer") {
      object[key] = FromJson<int>(value, kStrict);
    } else if (key != "template") {
      // `template` alone is passed over, as `Expand` has already started from it. A misspelt key
      // fails here and is not silently ignored.
      throw DataError("unknown key");
    }
  });
}

struct RectDescription {
  std::optional<Vec2> anchor, position, size;
  std::optional<Insets> anchors, fill;
  Vec2 pivot{0.5f}, scale{1};
  float angle = 0;

  void Describe(Fields& fields) {
    fields.Add("anchor", anchor);
    fields.Add("anchors", anchors);
    fields.Add("fill", fill);
    fields.Add("pivot", pivot);
    fields.Add("position", position);
    fields.Add("size", size);
    fields.Add("angle", angle);
    fields.Add("scale", scale);
  }

  // Pivot, angle and scale are written even when the description is silent, with the defaults
  // above; a missing optional leaves the rect as it is. Position and size follow `fill`, so they
  // are applied on top of it when both are given.
  void ApplyTo(Rect& rect) const {
    rect.SetPivot(pivot);
    if (anchor) rect.SetAnchor(*anchor);
    if (anchors)
      rect.SetAnchors({{anchors->left, anchors->bottom}, {anchors->right, anchors->top}});
    if (fill) rect.Fill(*fill);
    if (position) rect.SetOffset(*position);
    if (size) rect.SetOwnSize(*size);
    rect.SetAngle(angle);
    rect.SetScale(scale);
  }
};

/// Fields are read once the whole tree stands, since they may refer to any object in it.
using UnreadFields = std::vector<std::pair<Component*, const Json*>>;

// Runs the step and puts the object's path and `what` in front of a `DataError`. Other exceptions
// pass unchanged.
template <class Step>
void Naming(const SceneObject& object, std::string_view what, Step step) {
  try {
    step();
  } catch (const DataError& error) {
    throw DataError(fmt::format("object \"{}\", {}: {}", object.Path(), what, error.what()));
  }
}

std::unique_ptr<SceneObject> MakeObject(const Json& description) {
  return std::make_unique<SceneObject>(description.value("name", "Object"));
}

void Furnish(SceneObject& object, const Json& description, UnreadFields& unread) {
  object.tag = description.value("tag", "");
  object.layer = description.value("layer", 0);
  object.Activate(description.value("active", true));
  if (const auto rect = description.find("rect"); rect != description.end()) {
    Naming(object, "rect", [&] { FromJson<RectDescription>(*rect, kStrict).ApplyTo(object); });
  }
  if (const auto components = description.find("components"); components != description.end()) {
    for (const auto& [key, fields] : components->items()) {
      Naming(object, key, [&] {
        // Keys in a JSON object are unique, so a second component of a type needs a suffix:
        // "Door#2" is cut to "Door", and a key without `#` is taken whole. `unread` points into
        // the description, which must stay unchanged until the fields are read.
        unread.emplace_back(&object.Add(ComponentTypes::Make(key.substr(0, key.find('#')))),
                            &fields);
      });
    }
  }
  if (const auto children = description.find("children"); children != description.end()) {
    // A child is adopted before it is furnished, so that it has its place in the tree when an
    // error asks for its path.
    for (const Json& child : *children) Furnish(object.Adopt(MakeObject(child)), child, unread);
  }
}

void ReadFields(Component& component, const Json& values) {
  bool enabled = true;
  Fields fields = Fields::Of(component);
  // `enabled` is read into a local, not into the component, and handed to `SetEnabled` once the
  // other fields are in place.
  fields.Add("enabled", enabled);
  try {
    fields.Read(values, {.strict = true, .object = &component.Object()});
  } catch (const DataError&) {
    // `throw;` raises the error being handled once more, inside `Naming`, which can then add the
    // names.
    Naming(component.Object(), TypeName(typeid(component)), [] { throw; });
  }
  component.SetEnabled(enabled);
}

}  // namespace

Json Expand(const Json& object) {
  Json expanded = Json::object();
  if (object.contains("template")) {
    // Copies the cached template, so that the changes laid over it don't reach other objects made
    // from it.
    expanded = *OfTemplate(FromJson<std::string>(object["template"], kStrict));
  }
  try {
    LayOver(expanded, object);
  } catch (const DataError& error) {
    throw DataError(fmt::format("object \"{}\", {}", expanded.value("name", ""), error.what()));
  }
  return expanded;
}

std::shared_ptr<const Json> OfTemplate(const std::string& path) {
  auto& cache = Use<TemplateCache>().by_path;
  // A new entry is empty and marks the path as being expanded. If "A" uses "B" and "B" uses "A",
  // the inner call for "A" finds the mark and throws, where it would otherwise go round without
  // end. `entry` stays valid while nested templates are added, as a `std::map` doesn't move its
  // elements.
  const auto [entry, is_new] = cache.try_emplace(path);
  if (!is_new && !entry->second) throw DataError(fmt::format("\"{}\" contains itself", path));
  if (!is_new) return entry->second;
  try {
    Resources::ReadJson("templates", path, [&](const Json& object) {
      Json expanded = Expand(object);
      // Asks `object`, not `expanded`: a template based on another would otherwise keep that one's
      // name. "ui/Button" becomes "Button".
      if (!object.contains("name")) expanded["name"] = path.substr(path.rfind('/') + 1);
      entry->second = std::make_shared<const Json>(std::move(expanded));
    });
  } catch (...) {
    // Removes the mark, or the next attempt would report that the template contains itself.
    cache.erase(entry);
    throw;
  }
  return entry->second;
}

std::unique_ptr<SceneObject> Build(const Json& expanded) {
  std::unique_ptr<SceneObject> top = MakeObject(expanded);
  UnreadFields unread;
  Furnish(*top, expanded, unread);
  for (const auto& [component, values] : unread) ReadFields(*component, *values);
  // A pass of its own, so that each `OnFieldsRead` finds the fields of the whole tree set.
  for (const auto& [component, values] : unread) component->OnFieldsRead();
  return top;
}

}  // namespace engine::Description
