#include "client/controller/QuorvaneEvent.h"
#include "client/messages/MessageStore.h"
#include "client/objects/Utils.h"
#include "client/view/Alerts.h"
#include "core/Scanner.h"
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

/// True when the text holds characters, comments, processing instructions (the declaration among them) and a document
/// type, each complete, and no element: a file without texts, not a broken one. Anything else is the parser's to judge.
bool holdsNoElement(std::string_view xml) {
  for (Scanner scanner(xml);;) {
    scanner.takeWhile([](char c) { return c != '<'; });
    if (scanner.atEnd()) return true;
    const char* end = scanner.skip("<!--") ? "-->" : scanner.skip("<?") ? "?>" : scanner.skip("<!DOCTYPE") ? ">" : "";
    if (!*end || !contains(scanner.rest(), end)) return false;
    scanner.takeThrough(end);
  }
}

}  // namespace

void fillMessages(std::string_view xml) {
  const auto root = holdsNoElement(xml) ? XmlElement() : Platform::current().xml.parse(xml);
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
