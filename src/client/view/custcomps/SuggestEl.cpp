/*
 * Forms a suggestion row that marks the typed letters in its text and lights up under the pointer.
 * The first constructor binds the text to textLabel, which the second then fills with markup.
 */
#include "client/view/custcomps/SuggestEl.h"

#include <fmt/format.h>

#include "core/Strings.h"

namespace qv {

// Searches lower-case copies but cuts the pieces from value, which keeps its capitals; this needs
// toLower to keep the length. "Banana" with "an" typed gives B, an, an and a, the two middle
// pieces marked.
std::string highlightMatches(std::string_view value, std::string_view typed, Rgb color) {
  const std::string haystack = toLower(value);
  const std::string needle = toLower(typed);
  std::string markup;
  std::size_t done = 0;
  // An empty needle would be found at the same place for ever, so it marks nothing.
  for (auto found = haystack.find(needle); !needle.empty() && found != std::string::npos;
       found = haystack.find(needle, done)) {
    markup += fmt::format("{}<b><font color='#{:06x}'>{}</font></b>", escapeMarkup(value.substr(done, found - done)),
                          color, escapeMarkup(value.substr(found, needle.size())));
    done = found + needle.size();
  }
  return markup + escapeMarkup(value.substr(done));
}

SuggestEl::SuggestEl() : container_(add<ui::Canvas>({.style = "mainContainer", .width = ui::FILL})) {
  container_.add<ui::Text>({.style = "mainText", .width = ui::FILL}).setHtmlText(textLabel);
  setWidth(ui::FILL);
  setRole(Role::ListItem);
  setHitMode(ui::HitMode::Whole);
  setCursor(Cursor{Cursor::Shape::Hand});
  on(ui::PointerEvent::ROLL_OVER, [this] { setHighlighted(true); });
  on(ui::PointerEvent::ROLL_OUT, [this] { setHighlighted(false); });
}

SuggestEl::SuggestEl(std::string id, std::string_view value, std::string_view typed, Rgb highlight) : SuggestEl() {
  textLabel = highlightMatches(value, typed, highlight);
  basicLabel = toLower(value);
  idLabel = std::move(id);
}

void SuggestEl::setHighlighted(bool highlighted) {
  container_.setStyle("backgroundAlpha", highlighted ? 1 : 0);
  setState(ui::Selected, highlighted);
}

}  // namespace qv
