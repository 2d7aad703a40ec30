#pragma once

#include <map>
#include <string>

#include "ui/Component.h"

namespace qv::ui {

/// What a control is given to show: a fixed text, or an observable one that it then follows.
class TextSource {
public:
  TextSource() = default;
  TextSource(const char* text) : text_(text) {}
  TextSource(std::string_view text) : text_(text) {}
  TextSource(std::string text) : text_(std::move(text)) {}
  TextSource(const Observable<std::string>& observable) : observable_(&observable) {}

  const std::string& get() const { return observable_ ? observable_->get() : text_; }
  /// Calls `show` with the text at once, and at every change for as long as the handle is held.
  Subscription bind(const std::function<void(const std::string&)>& show) const;

private:
  std::string text_;
  const Observable<std::string>* observable_ = nullptr;
};

/// A link in formatted text was chosen. The address is as written: the listener completes and checks it.
struct LinkEvent : BubblingEvent {
  static constexpr EventType<LinkEvent> LINK{"link"};

  explicit LinkEvent(std::string to) : BubblingEvent(LINK), address(std::move(to)) {}

  std::string address;
};

/// One line of text. When it does not fit it ends in an ellipsis, and its tool tip shows it whole.
/// Type selector: "Label".
class Label : public Component {
public:
  using Flow = TextContent::Flow;

  explicit Label(const TextSource& text = {});

  /// The words alone, without any format.
  std::string text() const { return content_.text.plainText(); }
  /// Nothing in the text counts as markup.
  void setText(const TextSource& text);
  /// Formatted text. Its images are loaded from addresses completed against the service's base address.
  void setHtmlText(const TextSource& markup);

  void setFlow(Flow flow);
  void setTruncateToFit(bool truncate) { setFlow(truncate ? Flow::Ellipsis : Flow::Natural); }
  bool isTruncated() const { return truncated_; }

  std::string toolTip() const override;
  std::optional<Cursor> cursorAt(Point local) override;
  bool isTabStop() const override { return Component::isTabStop() || !links_.empty(); }

protected:
  void styleChanged() override;
  void commitProperties() override;
  double measureWidth() override;
  double measureHeight(double width) override;
  void layoutChildren() override;

private:
  std::string ownText() const override { return text(); }
  void show(RichText text);
  void loadImage(const std::string& source);
  void contentChanged();
  Size naturalSize();
  void listenForLinks();
  void markLink(std::optional<std::size_t> index);
  void follow(const std::string& address);

  std::unique_ptr<TextSurface> textSurface_;
  TextContent content_;
  Point textOrigin_;
  std::optional<Size> naturalSize_;
  bool truncated_ = false;
  Subscription binding_;
  std::map<std::string, Subscription> imageLoads_;  ///< By source.
  std::vector<std::string> links_;                  ///< The addresses in the text, each once.
  std::optional<std::size_t> markedLink_;           ///< The one that Enter follows.
  bool listensForLinks_ = false;
};

/// Text that wraps at its width. Type selector: "Text".
class Text : public Label {
public:
  explicit Text(const TextSource& text = {});
};

}  // namespace qv::ui
