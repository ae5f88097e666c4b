#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/motion/track.h"

namespace engine {

/// Bones, slots and animations from "rigs/"; content/README.md has the format.
struct Rig;

/// Throws `DataError` that names the file.
std::shared_ptr<const Rig> LoadRig(const std::string& path);

/// A cut-out figure. Its bones and slots are objects below its own, and one animation plays at a
/// time, mixing in from the pose before it.
class Skeleton : public Component {
 public:
  /// One playing of an animation.
  struct Entry {
    std::string animation;
    bool loop = false;
    /// At the end of each pass.
    Event<> on_complete;
  };

  /// Builds the figure, at rest.
  void SetRig(std::shared_ptr<const Rig> rig);
  /// These throw for a name that the rig lacks.
  SceneObject& Bone(std::string_view name) const;
  SceneObject& Slot(std::string_view name) const;
  Entry& Play(const std::string& animation, bool loop);
  /// Null before the first `Play`.
  const Entry* Current() const { return _current.get(); }

  float timeScale = 1;
  /// An entry that was replaced has mixed out.
  Event<> on_entry_disposed;

 private:
  void OnAnimate() override;
  void ShowPose();

  std::shared_ptr<const Rig> _rig;
  std::vector<Posed> _parts;  // bones, then slots
  std::vector<Pose> _mix_from;
  std::shared_ptr<Entry> _current;
  float _time = 0;
  float _mix_left = 0;  // seconds
};

/// Keeps its object at the place and angle of a bone of the skeleton above it.
class BoneFollower : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("bone", bone); }

  std::string bone;

 private:
  void OnLateFrame() override;
};

}  // namespace engine
