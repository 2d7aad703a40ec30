#include "client/controller/QuorvaneEvent.h"
#include "client/messages/MessageStore.h"
#include "client/objects/Utils.h"
#include "client/view/Alerts.h"
#include "core/Strings.h"
#include "platform/Platform.h"

namespace qv::MessageStore {
namespace {

struct Message {
  Observable<std::string>* text;
  const char* path;
};

constexpr Message MESSAGES[] = {
#define QV_MESSAGE(name, path) {&name, path},
#include "client/messages/Messages.def"
#undef QV_MESSAGE
};

void fillFrom(const XmlElement& root) {
  for (const auto& message : MESSAGES) {
    const XmlElement* element = &root;
    for (const auto& name : split(message.path, "/")) element = &(*element)[name];
    message.text->set(element->text());
  }
}

/// The root of the file; an empty one for a file without texts; nothing for a broken one.
std::optional<XmlElement> parseFile(std::string_view xml) {
  // A text without any markup is a file without texts, not a broken one.
  if (!contains(xml, "<")) return XmlElement();
  auto& parser = Platform::current().xml;
  if (auto root = parser.parse(xml)) return root;
  // Only a declaration or comments: well-formed but for the missing root, which another may stand in for.
  return parser.parse(std::string(xml) + "<none/>") ? std::optional(XmlElement()) : std::nullopt;
}

}  // namespace

void fillMessages(std::string_view xml) {
  const auto root = parseFile(xml);
  if (!root) {
    showInitializationError();
    Utils::parseError(0, "XML", "The messages file is not well-formed");
    return;
  }
  Scope::atEnd([] { fillFrom({}); });
  fillFrom(*root);
  QuorvaneEvent(QuorvaneEvent::MESSAGES_FILLED).dispatch();
}

void showInitializationError() {
  showAlert("Initialization Error", "Dictionary file for widget is invalid or corrupted!");
}

}  // namespace qv::MessageStore
