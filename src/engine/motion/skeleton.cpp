/*
 * Loads rigs from JSON and plays their animations on a tree of scene objects. `LoadRig` checks the
 * names once, so that playing can go by index: a part has the same index in `Rig::parts`, in the
 * tracks of an animation, in `_parts` and in `_mix_from`. `SetRig` builds the objects and must
 * come before `Play`, `Bone` or `Slot`, which throw without a rig. `Play` keeps the pose to mix
 * from, and `OnAnimate` moves time on, shows the pose and then raises the events.
 */
#include "engine/motion/skeleton.h"

#include <cmath>
#include <map>

#include "engine/base/clock.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/render/sprite_view.h"

namespace engine {

struct Rig {
  /// A bone or a slot.
  struct Part {
    void Describe(Fields& fields) {
      // `is_slot` must be set before reading, since it decides which keys apply.
      fields.Add(is_slot ? "bone" : "parent", parent);
      fields.Add("position", position);
      fields.Add("angle", angle);
      fields.Add("scale", scale);
      if (!is_slot) return;
      fields.Add("sprite", sprite);
      fields.Add("layer", depth.layer);
      fields.Add("order", depth.order);
    }

    std::string name;
    bool is_slot = false;
    std::string parent;
    Vec2 position{0}, scale{1};
    float angle = 0;
    Sprite sprite;
    Depth depth;
  };

  struct Animation {
    float duration = 0;
    std::vector<Track> tracks;  // one for each part
  };

  size_t IndexOf(std::string_view name, bool is_slot) const {
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].is_slot == is_slot && parts[i].name == name) return i;
    }
    throw DataError(fmt::format("the rig has no {} \"{}\"", is_slot ? "slot" : "bone", name));
  }

  float mix = 0;  // seconds
  std::vector<Part> parts;
  std::map<std::string, Animation> animations;
};

namespace {

const ComponentType<Skeleton> kSkeletonType;
const ComponentType<BoneFollower> kFollowerType;

constexpr ReadContext kStrict{.strict = true};
constexpr std::pair<const char*, bool> kPartLists[] = {{"bones", false}, {"slots", true}};

void PutSkinIn(Json& json, const std::string& skin) {
  constexpr std::string_view kMark = "{skin}";
  if (json.is_structured()) {
    for (Json& inner : json) PutSkinIn(inner, skin);
  } else if (auto* text = json.get_ptr<std::string*>()) {
    if (const size_t at = text->find(kMark); at != std::string::npos)
      text->replace(at, kMark.size(), skin);
  }
}

Rig::Animation ReadAnimation(const Rig& rig, const Json& json) {
  Rig::Animation animation{FromJson<float>(json.value("duration", Json()), kStrict)};
  // `OnAnimate` takes the time modulo the duration.
  if (animation.duration <= 0) throw DataError("the duration must be above 0");
  // Parts without keys keep an empty track, which gives the rest pose.
  animation.tracks.resize(rig.parts.size());
  for (const auto& [list, is_slot] : kPartLists) {
    json::ForEachMember(json.value(list, Json::object()), [&](const auto& name, const Json& track) {
      animation.tracks[rig.IndexOf(name, is_slot)] = FromJson<Track>(track, kStrict);
    });
  }
  return animation;
}

Rig ReadRig(Json json) {
  if (json.contains("base")) {
    Resources::ReadJson("rigs", FromJson<std::string>(json["base"], kStrict), [&](Json base) {
      // The rig's own members win over the base's, a null removes one, and arrays are replaced
      // whole. A base named by the base isn't followed.
      base.merge_patch(json);
      json = std::move(base);
    });
  }
  // Comes after the merge, so that the skin also reaches strings from the base.
  PutSkinIn(json, FromJson<std::string>(json.value("skin", Json(""))));

  Rig rig{.mix = FromJson<float>(json.value("mix", Json(0)), kStrict)};
  for (const auto& [list, is_slot] : kPartLists) {
    json::ForEachMember(json[list], [&](const std::string& name, const Json& values) {
      Rig::Part part{.name = name, .is_slot = is_slot};
      Codec<Rig::Part>::Read(values, part, kStrict);
      // Called for its error: the part isn't in the list yet, so a parent must be listed before
      // its children. `SetRig` relies on that to find the parent's object.
      if (!part.parent.empty()) rig.IndexOf(part.parent, false);
      rig.parts.push_back(std::move(part));
    });
  }
  json::ForEachMember(json["animations"], [&](const std::string& name, const Json& animation) {
    rig.animations[name] = ReadAnimation(rig, animation);
  });
  return rig;
}

}  // namespace

std::shared_ptr<const Rig> LoadRig(const std::string& path) {
  std::shared_ptr<const Rig> rig;
  Resources::ReadJson("rigs", path, [&](const Json& json) {
    try {
      rig = std::make_shared<const Rig>(ReadRig(json));
    } catch (const Json::type_error& error) {
      throw DataError(error.what());
    }
  });
  return rig;
}

void Skeleton::SetRig(std::shared_ptr<const Rig> rig) {
  for (const Posed& part : std::exchange(_parts, {})) part.Object()->Destroy();
  _rig = std::move(rig);
  _current = nullptr;
  // Slots hang from their bones, where the hierarchy would decide among equal orders. Each gets a
  // rank within its order instead, so that they draw as the rig lists them.
  int rank = 0;
  for (const Rig::Part& part : _rig->parts) {
    SceneObject& object =
        SceneObject::Create(part.name, part.parent.empty() ? Object() : Bone(part.parent));
    object.SetPosition(part.position);
    object.SetAngle(part.angle);
    object.SetScale(part.scale);
    if (part.is_slot) {
      SpriteView& view = object.Add<SpriteView>();
      view.sprite = part.sprite;
      view.depth = {part.depth.layer, part.depth.order, rank++};
    }
    // Comes last, because `Posed` takes the rest pose, alpha included, from the object as it is
    // now.
    _parts.emplace_back(object);
  }
}

SceneObject& Skeleton::Bone(std::string_view name) const {
  if (!_rig) throw DataError("the skeleton has no rig");
  return *_parts.at(_rig->IndexOf(name, false)).Object();
}

SceneObject& Skeleton::Slot(std::string_view name) const {
  if (!_rig) throw DataError("the skeleton has no rig");
  return *_parts.at(_rig->IndexOf(name, true)).Object();
}

Skeleton::Entry& Skeleton::Play(const std::string& animation, bool loop) {
  if (!_rig || !_rig->animations.contains(animation)) {
    throw DataError(fmt::format("the rig has no animation \"{}\"", animation));
  }
  _mix_from.clear();
  if (_current) {
    // The pose shown now, even halfway through another mix. A first `Play` has nothing to mix
    // from.
    for (const Posed& part : _parts) _mix_from.push_back(part.Current());
  }
  _mix_left = _rig->mix;
  _time = 0;
  _current = std::make_shared<Entry>(Entry{animation, loop});
  return *_current;
}

void Skeleton::OnAnimate() {
  if (!_current || timeScale == 0) return;
  const std::shared_ptr<Entry> entry = _current;  // Handlers may replace it.
  const float duration = _rig->animations.at(entry->animation).duration;
  const float step = Clock::Delta() * timeScale;
  // True once per crossing: at 0.9 of 1 second, a step of 0.2 completes the pass, and a loop goes
  // on at 0.1. Without a loop the time stays beyond the end, so it doesn't complete again.
  const bool completed = _time < duration && _time + step >= duration;
  _time = entry->loop ? std::fmod(_time + step, duration) : _time + step;
  _mix_left -= step;
  const bool mixed_out = !_mix_from.empty() && _mix_left <= 0;
  // Cleared before `ShowPose`, which would otherwise divide by a mix of 0 seconds.
  if (mixed_out) _mix_from.clear();

  ShowPose();
  // Events come after the pose, as a handler may call `Play` or `SetRig`.
  if (mixed_out) on_entry_disposed.Raise();
  if (completed) entry->on_complete.Raise();
}

void Skeleton::ShowPose() {
  const std::vector<Track>& tracks = _rig->animations.at(_current->animation).tracks;
  for (size_t i = 0; i < _parts.size(); ++i) {
    const Pose pose = tracks[i].At(_time);
    // The ratio is the old pose's share: with 0.05 seconds left of 0.2, a quarter.
    _parts[i].Apply(_mix_from.empty() ? pose : Mix(pose, _mix_from[i], _mix_left / _rig->mix));
    if (const Rig::Part& part = _rig->parts[i]; part.is_slot) {
      // Sprites switch at once, even during a mix, and are written on each call; without keys the
      // rig's own sprite is put back.
      _parts[i].Object()->Get<SpriteView>()->sprite = tracks[i].sprite.At(_time, part.sprite);
    }
  }
}

// Looks the bone up by name each time, so a new rig or name takes hold at the next call. There
// must be a skeleton above.
void BoneFollower::OnLateFrame() {
  const SceneObject& target = Object().GetAbove<Skeleton>()->Bone(bone);
  Object().SetWorldPosition(target.WorldPosition());
  Object().SetWorldAngle(target.WorldAngle());
}

}  // namespace engine
