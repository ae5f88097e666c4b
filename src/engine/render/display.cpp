/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into `Input` events.
 * The constructor sets hints, starts video, sets the context's attributes and only then creates
 * the window and the context, since each step relies on the ones before. `PostEvents` drains SDL's
 * queue; mouse and touch both end in `PostPointer`, while `Native` keeps the tracked finger and
 * the focus from one event to the next.
 */
#include "engine/render/display.h"

#include <SDL.h>
#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/input.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},      {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error(fmt::format("Can't open a window: {}", SDL_GetError()));
}

// SDL measures y down from the top, but the posted value goes up from the bottom: in a window 720
// high, y 180 is posted as 540.
void PostPointer(Kind kind, Vec2 from_top_left) {
  const auto height = static_cast<float>(Engine::Options().screen.y);
  Input::Post({.kind = kind, .value = {from_top_left.x, height - from_top_left.y}});
}

void PostKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    // A held key is posted again with each repeat, except Back, which counts once a press.
    if (code == event.keysym.sym && !(event.repeat && key == Key::Back)) {
      Input::Post({.kind = Kind::Key, .key = key});
    }
  }
}

}  // namespace

struct Display::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::optional<SDL_FingerID> finger;
  bool focused = true;

  // Also runs when `Display`'s constructor throws midway, since `_native` is complete by then;
  // hence the null checks. The context goes before the window it was made for.
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void PostFinger(const SDL_TouchFingerEvent& event) {
    // While one finger is tracked, another is ignored, unless `MultiTouch` is on: then the
    // newcomer takes over and the earlier finger's events are dropped.
    if (event.type == SDL_FINGERDOWN && (!finger || Input::MultiTouch())) finger = event.fingerId;
    if (finger != event.fingerId) return;
    if (event.type == SDL_FINGERUP) finger.reset();
    // A lift has just emptied `finger`, which is what tells Up from Move here.
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : finger ? Kind::Move : Kind::Up;
    // SDL gives touches as fractions of the window: (0.5, 0.25) in 1280 by 720 becomes (640, 180).
    PostPointer(kind, Vec2(event.x, event.y) * Vec2(Engine::Options().screen));
  }

  void PostFocus(const SDL_WindowEvent& event) {
    // Only the event that flips the current state passes, so a repeated one, or any other window
    // event, posts nothing.
    if (event.event != (focused ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED))
      return;
    focused = !focused;
    Input::Post({.kind = focused ? Kind::FocusGained : Kind::FocusLost});
  }
};

Display::Display() : _native(std::make_unique<Native>()) {
  const EngineOptions& options = Engine::Options();
  if (options.headless) {
    // Override priority beats an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves interrupt and terminate signals to the process instead of having SDL turn them into
    // SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Otherwise a touch would arrive a second time as a mouse event and be posted twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window into focus is delivered as a click too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
  // With no display to reach, SDL falls back to a window that nobody can see.
  if (!options.headless && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw std::runtime_error("Can't open a window: there is no display");
  }

  // Attributes count only for windows and contexts created after them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  _native->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.screen.x, options.screen.y, SDL_WINDOW_OPENGL);
  Require(_native->window);
  _native->context = SDL_GL_CreateContext(_native->window);
  Require(_native->context);
  SDL_GL_SetSwapInterval(1);
}

Display::~Display() = default;

void Display::PostEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        Engine::Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        PostPointer(event.button.state ? Kind::Down : Kind::Up, {event.button.x, event.button.y});
        break;
      case SDL_MOUSEMOTION:
        PostPointer(Kind::Move, {event.motion.x, event.motion.y});
        break;
      case SDL_MOUSEWHEEL:
        Input::Post({.kind = Kind::Wheel, .value = {event.wheel.preciseX, event.wheel.preciseY}});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        _native->PostFinger(event.tfinger);
        break;
      case SDL_KEYDOWN:
        PostKey(event.key);
        break;
      case SDL_TEXTINPUT:
        Input::Post({.kind = Kind::Text, .text = event.text.text});
        break;
      case SDL_WINDOWEVENT:
        _native->PostFocus(event.window);
        break;
      default:
        break;
    }
  }
}

void Display::Present() { SDL_GL_SwapWindow(_native->window); }

void Display::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace engine
