/*
 * Reads bindings from text, finds the component that declares the operation, and calls it when the
 * event is raised. The target is looked up once, in `Read`; `Call` does nothing if it has gone
 * since.
 */
#include "engine/scene/bound_event.h"

#include "engine/data/json.h"

namespace engine {
namespace {

// Takes the first component on the object that declares the operation, or gives an empty
// reference.
Ref<Component> Declaring(const SceneObject& object, std::string_view operation) {
  for (const auto& component : object.Components()) {
    if (Fields::Of(*component).FindOperation(operation)) return *component;
  }
  return {};
}

}  // namespace

std::string Binding::Text() const {
  return argument.empty() ? operation : fmt::format("{}({})", operation, argument);
}

void Binding::Call(const std::string& value_json) const {
  if (!target) return;
  Guarded(*target, [&] {
    Fields::Of(*target).FindOperation(operation)(
        ParseJson(argument.empty() ? value_json : argument));
  });
}

void Codec<Binding>::Read(const Json& json, Binding& value, const ReadContext& context) {
  auto text = FromJson<std::string>(json, context);
  if (const size_t open = text.find('('); open != std::string::npos && text.ends_with(')')) {
    // For "Open(7)" `open` is 4 and the size 7, so one character is taken from index 5.
    value.argument = text.substr(open + 1, text.size() - open - 2);
    // The result is dropped: this lets malformed JSON fail while content is read, not when the
    // event is raised.
    ParseJson(value.argument);
    text.erase(open);
  }
  // The argument has been cut off by now, so a colon inside its JSON can't be taken for the one
  // before the operation.
  const size_t colon = text.rfind(':');
  value.operation = text.substr(colon + 1);
  if (context.object && colon != std::string::npos) {
    value.target = Declaring(ResolvePath(*context.object, text.substr(0, colon)), value.operation);
  } else {
    for (Ref<SceneObject> object = context.object; object && !value.target;
         object = object->Parent()) {
      value.target = Declaring(*object, value.operation);
    }
  }
  if (!value.target) throw DataError(fmt::format("unknown operation \"{}\"", text));
}

void Codec<Binding>::Write(const Binding& value, Json& json) { json = value.Text(); }

void Codec<Binding>::Copy(const Binding& from, Binding& to, const CopyMap& copies) {
  to = from;
  Codec<Ref<Component>>::Copy(from.target, to.target, copies);
}

}  // namespace engine
