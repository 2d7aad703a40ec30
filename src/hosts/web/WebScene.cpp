/*
 * Connects the scene to its twin in the script. Calls go out through that twin, with surfaces
 * wrapped around the handles it returns. Input comes back as plain objects, which are turned into
 * C++ values and passed to the sink, whose answer returns to the script in the same call.
 */
#include "hosts/web/WebScene.h"

#include "hosts/web/Marshal.h"

namespace qv::web {
namespace {

Point readPoint(const val& point) {
  return {point["x"].as<double>(), point["y"].as<double>()};
}

PointerInput readPointer(const val& input) {
  using Kind = PointerInput::Kind;
  const auto name = input["kind"].as<std::string>();
  // A name other than the first three counts as leaving.
  const Kind kind = name == "move" ? Kind::Move : name == "down" ? Kind::Down : name == "up" ? Kind::Up : Kind::Leave;
  return {kind, readPoint(input["position"])};
}

// Matches the names that the DOM gives in KeyboardEvent.key. Other keys become Key::Other and are
// told apart by `text`.
Key keyNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Key> KEYS[] = {
      {"Tab", Key::Tab},    {"Enter", Key::Enter},    {" ", Key::Space},        {"Escape", Key::Escape},
      {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
      {"Home", Key::Home},  {"End", Key::End},        {"PageUp", Key::PageUp},  {"PageDown", Key::PageDown}};
  for (const auto& [keyName, key] : KEYS) {
    if (keyName == name) return key;
  }
  return Key::Other;
}

// isTrue() holds only for a real `true`, so a missing flag reads as false.
KeyInput readKey(const val& input) {
  return {.down = input["down"].isTrue(),
          .key = keyNamed(input["key"].as<std::string>()),
          .shift = input["shift"].isTrue(),
          .text = input["text"].as<std::string>()};
}

}  // namespace

// `twin_` is declared before `root_`, which is read from it.
WebScene::WebScene(Browser& browser)
    : browser_(browser), twin_(browser.host().call<val>("openScene", SIZE.width, SIZE.height)), root_(twin_["root"]) {}

std::unique_ptr<Surface> WebScene::makeSurface() {
  return std::make_unique<WebSurface>(twin_.call<val>("makeSurface"));
}

std::unique_ptr<TextSurface> WebScene::makeText() {
  return std::make_unique<WebTextSurface>(twin_.call<val>("makeText"));
}

std::unique_ptr<FieldSurface> WebScene::makeField() {
  return std::make_unique<WebFieldSurface>(browser_, twin_.call<val>("makeField"));
}

// The handler shares the picture and so keeps its bytes in place while the script may still read
// the view. Ending the subscription early means that `done` is not called.
Subscription WebScene::decodePicture(Bytes bytes, std::function<void(PictureRef)> done) {
  const auto picture = std::make_shared<Picture>(Picture{.bytes = std::move(bytes)});
  auto decoded = [picture, done = std::move(done)](const val& size) {
    if (size.isNull()) return done(nullptr);
    // The size is set before `done`, since marshalling the picture for the first time fixes it.
    picture->size = {size["width"].as<double>(), size["height"].as<double>()};
    done(picture);
  };
  return browser_.listen(browser_.host(), "decodePicture", std::move(decoded), viewOf(asText(picture->bytes)));
}

// The old reports end first, so input cannot reach two sinks. The handlers keep the bare pointer:
// pass null, or another sink, before the current one is destroyed.
void WebScene::setInputSink(InputSink* sink) {
  reports_.clear();
  if (!sink) return;
  const val pointer = twin_["pointer"];
  const val keyboard = twin_["keyboard"];
  // The script gets the twin of the surface that the sink returns, or null.
  reports_.push_back(browser_.answer(pointer, "onPointer", [sink](const val& input) {
    return WebSurface::twinOf(sink->pointer(readPointer(input)));
  }));
  reports_.push_back(browser_.answer(pointer, "onWheel", [sink](const val& input) {
    return val(sink->wheel(readPoint(input["position"]), readPoint(input["delta"])));
  }));
  reports_.push_back(
      browser_.answer(keyboard, "onKey", [sink](const val& input) { return val(sink->key(readKey(input))); }));
  reports_.push_back(
      browser_.listen(keyboard, "onActive", [sink](const val& active) { sink->activeChanged(active.isTrue()); }));
}

void WebScene::focusField(FieldSurface* field) {
  twin_["keyboard"].call<void>("focusField", WebSurface::twinOf(field));
}

void WebScene::setCursor(const Cursor& cursor) {
  twin_.call<void>("setCursor", marshal(cursor));
}

}  // namespace qv::web
