/*
 * Builds every scene and template and loads the rigs among the resources, so that content which
 * cannot be loaded is reported by name. An empty listing fails too, since the loop would then pass
 * without having tested anything.
 */
#include "engine/data/resources.h"
#include "engine/motion/skeleton.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class ContentTest : public support::EngineTest {};

TEST_F(ContentTest, EverySceneTemplateAndRigLoads) {
  const std::pair<const char*, void (*)(const std::string&)> kinds[] = {
      {"scenes", [](const std::string& name) { Scenes::Build(name); }},
      {"templates", [](const std::string& name) { Template::Load(name).Build(); }},
      {"rigs",
       [](const std::string& name) {
         // The folder's other files are passed over.
         if (name.ends_with("_SkeletonData")) LoadRig(name);
       }},
  };
  for (const auto& [kind, load] : kinds) {
    const std::vector<std::string> names = Resources::List(kind, "");
    EXPECT_FALSE(names.empty()) << kind;
    for (const std::string& name : names) EXPECT_NO_THROW(load(name)) << name;
  }
}

}  // namespace
}  // namespace engine
