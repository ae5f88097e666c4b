/*
 * Switches a scene's canvases and camera off when the library opens and on again when it closes,
 * through two subscriptions made with the host.
 */
#include "salon_play/library_overlay.h"

#include "library/scene/library_manager.h"

using namespace engine;
using KivoCore::Library::LibraryManager;

void LibraryOverlay::Describe(Fields& fields) {
  fields.Add("_canvases", _canvases);
  fields.Add("_camera", _camera);
}

void LibraryOverlay::Watch(Component& host, std::function<void(bool)> also) const {
  // The closure holds its own copy of the overlay, so it doesn't depend on this object later.
  const auto show = [overlay = *this, also = std::move(also)](bool shown) {
    if (overlay._camera) overlay._camera->SetEnabled(shown);
    for (const Ref<UiRoot>& canvas : overlay._canvases) canvas->SetEnabled(shown);
    if (also) also(shown);
  };
  LibraryManager::OnSceneOpen.Subscribe(host, [show] { show(false); });
  LibraryManager::OnSceneClose.Subscribe(host, [show] { show(true); });
}
