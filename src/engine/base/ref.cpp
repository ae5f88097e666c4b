/*
 * Supplies the default log label and the error for using a dead `Ref`.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/names.h"

namespace engine {

// `typeid` of a polymorphic object names its most derived class, so subclasses needn't override
// this.
std::string Referable::Label() const { return TypeName(typeid(*this)); }

void ThrowDeadRef(const char* function) {
  const std::string_view signature = function;  // ends in "[T = Type]"
  throw std::logic_error(fmt::format("used an empty or destroyed reference {}",
                                     signature.substr(signature.rfind('['))));
}

}  // namespace engine
