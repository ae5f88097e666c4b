/*
 * Lists enabled cameras in the order of enabling, so disabling the newest hands `Main` to the one
 * before.
 */
#include "engine/render/camera.h"

namespace engine {
namespace {
const ComponentType<Camera> kType;
std::vector<Camera*> g_live;
}  // namespace

Ref<Camera> Camera::Main() { return g_live.empty() ? nullptr : g_live.back(); }
void Camera::OnEnable() { g_live.push_back(this); }
void Camera::OnDisable() { std::erase(g_live, this); }

}  // namespace engine
