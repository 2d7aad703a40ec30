/*
 * Builds a web program that puts single platform services within reach of the page's script. A
 * call from the page arrives as JSON, is parsed in the wrapper made by offer, and reaches one
 * operation as a Value. The result goes back through answer, either directly or from a completion
 * callback. Answers carry no mark of the operation they belong to, so the page has to keep track
 * of what it asked. The operations share state: a decoded picture stays available to later texts,
 * and a placed field changes what pointer input returns.
 */
#include <vector>

#include "core/Json.h"
#include "hosts/web/WebHost.h"

namespace qv {
namespace {

// Recurses depth first, so the nesting of the result mirrors the document. An element with no
// children still gets an empty list.
Value describe(const XmlElement& element) {
  List children;
  for (const auto& child : element.children) children.push_back(describe(child));
  return Value::record({{"name", element.name}, {"text", element.text()}, {"children", Value::list(children)}});
}

Value describe(Size size) {
  return Value::record({{"width", size.width}, {"height", size.height}});
}

/// Lets a page use the platform with no client in between. Each operation is a function on the element that takes
/// JSON, and answers through the page's function "answer". What comes unasked goes to its function "notice".
class Probe final : private InputSink {
public:
  explicit Probe(const Platform& platform) : platform_(platform), text_(platform.scene.makeText()) {
    platform_.scene.root().insertChild(*text_, nullptr);
    offer("showText", &Probe::showText);
    offer("linkAt", &Probe::linkAt);
    offer("showPicture", &Probe::showPicture);
    offer("send", &Probe::send);
    offer("parseXml", &Probe::parseXml);
    offer("callPage", &Probe::callPage);
    offer("placeField", &Probe::placeField);
    offer("openAddress", &Probe::openAddress);
    offers_.push_back(platform.device.addEventListener(Device::NETWORK_CHANGE, [this] { notice("network"); }));
    platform_.scene.setInputSink(this);
  }

  // The scene was given a plain pointer to this object, so it is withdrawn here, before the
  // members that the input methods use are destroyed.
  ~Probe() { platform_.scene.setInputSink(nullptr); }

private:
  void offer(std::string_view name, void (Probe::*operation)(const Value&)) {
    // Text that fails to parse becomes a default Value, so the operation still runs and sees its
    // fields as missing.
    offers_.push_back(platform_.page->addCallback(
        name, [this, operation](const std::string& json) { (this->*operation)(parseJson(json).value_or(Value())); }));
  }

  void answer(const Value& result) { platform_.page->call("answer", {result}); }
  void notice(const Value& what) { platform_.page->call("notice", {what}); }

  FieldSurface* pointer(const PointerInput& input) override {
    // Indexed by the numeric value of the kind, so the order must match PointerInput::Kind.
    constexpr const char* KINDS[] = {"move", "down", "up", "leave"};
    notice(Value::list({KINDS[static_cast<int>(input.kind)], input.position.x, input.position.y}));
    FieldSurface* open = fieldCovered_ ? nullptr : field_.get();
    // With the field covered or not yet placed, open is null, and a press passes that null on as
    // the focus.
    if (input.kind == PointerInput::Kind::Down) platform_.scene.focusField(open);
    return open;
  }
  bool wheel(Point, Point) override { return false; }
  bool key(const KeyInput&) override { return false; }
  void activeChanged(bool active) override { notice(active ? "active" : "inactive"); }

  /// Puts the field into the scene anew, as a client does that reorders its children.
  void placeField(const Value& given) {
    // The same field object is taken out and put back; only the first call makes one.
    if (field_) platform_.scene.root().removeChild(*field_);
    if (!field_) field_ = platform_.scene.makeField();
    platform_.scene.root().insertChild(*field_, nullptr);
    field_->setBounds({0, 0, 200, 20});
    fieldCovered_ = given["covered"].truthy();
    answer(true);
  }

  void openAddress(const Value& address) {
    platform_.device.openAddress(address.text(), "_blank");
    answer(true);
  }

  void showText(const Value& given) {
    const auto width = given.has("width") ? std::optional(given["width"].number()) : std::nullopt;
    // The name "shown" is bound to picture_ as it stands now, so a picture must have finished
    // decoding before a text can use it.
    text_->setContent({.text = RichText::parse(given["markup"].text()),
                       .format = {.leading = given["leading"].numberOr(0)},
                       .flow = width ? TextContent::Flow::Wrap : TextContent::Flow::Natural,
                       .pictures = {{"shown", picture_}}});
    const Size size = text_->measure(width);
    // A given width wins over the measured one: with 120 given and 95 by 30 measured, the bounds
    // are 120 by 30, while the answer still says 95 by 30.
    text_->setBounds({0, 0, width.value_or(size.width), size.height});
    answer(describe(size));
  }

  void linkAt(const Value& point) { answer(text_->linkAt({point["x"].number(), point["y"].number()})); }

  /// Stretches the picture over the panel.
  void showPicture(const Value& given) {
    // The callback keeps its own copy of given, since it may run after this method has returned.
    // pending_ is shared with send, so starting either operation replaces the subscription held
    // before.
    pending_ = platform_.scene.decodePicture(toBytes(given["file"].text()), [this, given](const PictureRef& picture) {
      // A failed decode answers null and leaves the earlier picture and the root's drawing as they
      // were.
      if (!picture) return answer(nullptr);
      picture_ = picture;
      const double slice = given["slice"].numberOr(0);
      Surface& root = platform_.scene.root();
      root.setDrawing(
          {PictureShape{{0, 0, Scene::SIZE.width, Scene::SIZE.height}, picture, {slice, slice, slice, slice}}});
      root.setFilters({.brightness = given["brightness"].numberOr(1), .lightness = given["lightness"].numberOr(0)});
      answer(describe(picture->size));
    });
  }

  void send(const Value& given) {
    // The presence of "body" selects the method, not its content: an empty body still makes a
    // Post.
    const HttpRequest request{.method = given.has("body") ? HttpRequest::Method::Post : HttpRequest::Method::Get,
                              .url = given["url"].text(),
                              .contentType = "application/x-amf",
                              .body = toBytes(given["body"].text()),
                              .timeLimit = given["timeLimit"].numberOr(60'000)};
    pending_ = platform_.http.send(request, [this](const HttpResponse& response) {
      // The order must match the values of the response's outcome, which serve as the index.
      constexpr const char* OUTCOMES[] = {"answered", "unreachable", "refused"};
      answer(Value::list({OUTCOMES[static_cast<int>(response.outcome)], response.status, asText(response.body)}));
    });
  }

  void parseXml(const Value& document) {
    const auto root = platform_.xml.parse(document.text());
    answer(root ? describe(*root) : Value(nullptr));
  }

  void callPage(const Value& call) { answer(platform_.page->call(call["name"].text(), call["arguments"].items())); }

  const Platform& platform_;
  std::unique_ptr<TextSurface> text_;
  std::unique_ptr<FieldSurface> field_;
  bool fieldCovered_ = false;
  PictureRef picture_;  ///< The last one shown, which a text can name as "shown".
  // Declared after the surfaces and therefore destroyed before them.
  std::vector<Subscription> offers_;
  Subscription pending_;
};

}  // namespace
}  // namespace qv

int main() {
  qv::web::run([](const qv::Platform& platform) { return std::make_shared<qv::Probe>(platform); });
}
