#include "ui/Label.h"

#include <algorithm>

#include "core/Address.h"
#include "platform/Platform.h"
#include "ui/PictureLoader.h"

namespace qv::ui {
namespace {

template <class Text, class Visit>
void forEachRun(Text& text, Visit visit) {
  for (auto& paragraph : text.paragraphs) {
    for (auto& run : paragraph.runs) visit(run);
  }
}

}  // namespace

Subscription TextSource::bind(const std::function<void(const std::string&)>& show) const {
  if (observable_) return observable_->bind(show);
  show(text_);
  return {};
}

Label::Label(const TextSource& text) : textSurface_(Platform::current().scene.makeText()) {
  setStyleType("Label");
  setHitMode(HitMode::Area);
  surface().insertChild(*textSurface_, nullptr);
  content_.flow = Flow::Ellipsis;
  setText(text);
}

void Label::setText(const TextSource& text) {
  binding_ = text.bind([this](const std::string& plain) { show(RichText::plain(plain)); });
}

void Label::setHtmlText(const TextSource& markup) {
  binding_ = markup.bind([this](const std::string& formatted) { show(RichText::parse(formatted)); });
}

void Label::setFlow(Flow flow) {
  if (std::exchange(content_.flow, flow) != flow) contentChanged();
}

void Label::show(RichText text) {
  if (content_.text == text) return;
  content_.text = std::move(text);
  content_.pictures.clear();
  imageLoads_.clear();
  links_.clear();
  markedLink_.reset();
  forEachRun(content_.text, [this](const RichText::Run& run) {
    if (run.image) loadImage(run.image->source);
    const bool isNew = std::find(links_.begin(), links_.end(), run.link) == links_.end();
    if (!run.link.empty() && isNew) links_.push_back(run.link);
  });
  if (!links_.empty() && !std::exchange(listensForLinks_, true)) listenForLinks();
  contentChanged();
}

void Label::loadImage(const std::string& source) {
  if (imageLoads_.contains(source)) return;
  const auto address = completeAddress(Platform::current().settings.serviceUrl, source);
  imageLoads_[source] = loadPicture(address, [this, source](PictureRef picture) {
    if (!picture) return;
    content_.pictures[source] = std::move(picture);
    contentChanged();
  });
}

void Label::contentChanged() {
  invalidateProperties();
  invalidateSize();
}

void Label::styleChanged() {
  if (content_.format != style().text) contentChanged();
}

void Label::commitProperties() {
  content_.format = style().text;
  naturalSize_.reset();
  if (!markedLink_) return textSurface_->setContent(content_);

  // A colour and not a weight, so that the mark moves no word.
  TextContent marked = content_;
  forEachRun(marked.text, [&](RichText::Run& run) {
    if (run.link == links_[*markedLink_]) run.color = style().color("markedLinkColor");
  });
  textSurface_->setContent(marked);
}

Size Label::naturalSize() {
  if (!naturalSize_) naturalSize_ = textSurface_->measure(std::nullopt);
  return *naturalSize_;
}

double Label::measureWidth() {
  return naturalSize().width + style().padding.horizontal();
}

double Label::measureHeight(double width) {
  const Insets padding = style().padding;
  const double room = std::max(1.0, width - padding.horizontal());
  const bool wraps = content_.flow == Flow::Wrap && naturalSize().width > room;
  return (wraps ? textSurface_->measure(room) : naturalSize()).height + padding.vertical();
}

void Label::layoutChildren() {
  const Rect area = contentArea();
  const double height = measureHeight(bounds().width) - style().padding.vertical();
  truncated_ = content_.flow == Flow::Ellipsis && naturalSize().width > area.width;
  textOrigin_ = {area.x, area.y + alignedOffset(style().verticalAlign, area.height, height)};
  textSurface_->setBounds({textOrigin_.x, textOrigin_.y, area.width, height});
}

std::string Label::toolTip() const {
  auto own = Component::toolTip();
  return own.empty() && truncated_ ? text() : own;
}

std::optional<Cursor> Label::cursorAt(Point local) {
  if (!links_.empty() && !textSurface_->linkAt(local - textOrigin_).empty()) return Cursor{Cursor::Shape::Hand};
  return Component::cursorAt(local);
}

void Label::listenForLinks() {
  on(PointerEvent::CLICK, [this](PointerEvent& event) {
    if (!event.byKeyboard) follow(textSurface_->linkAt(stageToLocal(event.position) - textOrigin_));
  });
  on(FocusEvent::IN, [this] { markLink(links_.empty() ? std::nullopt : std::optional<std::size_t>(0)); });
  on(FocusEvent::OUT, [this] { markLink(std::nullopt); });
  on(KeyEvent::DOWN, [this](KeyEvent& event) {
    if (!markedLink_) return;
    const std::size_t next = event.shift ? *markedLink_ - 1 : *markedLink_ + 1;
    if (event.key == Key::Tab && next < links_.size()) {
      consume(event);
      markLink(next);
    } else if (event.key == Key::Enter) {
      consume(event);
      follow(links_[*markedLink_]);
    }
  });
}

void Label::markLink(std::optional<std::size_t> index) {
  markedLink_ = index;
  invalidateProperties();
}

void Label::follow(const std::string& address) {
  if (address.empty()) return;
  LinkEvent event(address);
  dispatchBubbling(event);
}

Text::Text(const TextSource& text) : Label(text) {
  setStyleType("Text");
  setFlow(Flow::Wrap);
}

}  // namespace qv::ui
