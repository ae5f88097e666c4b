#pragma once

#include <map>

#include "engine/scene/template.h"

namespace KivoCore {

/// Brings the framework up: it creates the managers that don't exist yet and, in the first scene,
/// counts the launch and moves on.
class Loader : public engine::Component {
 public:
  /// A template for each manager. One that is not set is "KivoCore/Managers/" and the class's name.
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void CreateManagers() const;
  template <class Manager>
  void Create(const engine::Ref<Manager>& instance, bool wanted = true) const;
  engine::Template TemplateOf(const std::string& manager) const;

  std::map<std::string_view, engine::Template> _templates;  // by field
};

}  // namespace KivoCore
