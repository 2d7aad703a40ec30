#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"
#include "platform/Drawing.h"

namespace qv::ui {

/// The states that a selector can ask for, as bits.
enum State : unsigned { Over = 1, Down = 2, Focused = 4, Selected = 8, Disabled = 16, Invalid = 32 };

/// The skin: a JSON map from selectors to properties (Style.h lists those that every component reads).
///
/// A selector is "*", a control's type such as "Button", or a style name such as ".buttonGreen". It may be followed by
/// the states ":over", ":down", ":focus", ":selected", ":disabled" and ":error"; commas join several selectors.
/// A component takes "*", then its type, then its style names, each with its states in the order of the file; what
/// comes later wins. Colours are written "#RRGGBB". A picture is the name of a built-in one, or the text of an SVG.
class StyleSheet {
public:
  /// The SVG text of a built-in picture; empty when there is none of that name.
  using PictureSource = std::function<std::string_view(std::string_view name)>;

  struct Rule {
    unsigned states = 0;  ///< Applies while the component is in all of these.
    Value properties;
  };

  void setPictureSource(PictureSource source) { pictureSource_ = std::move(source); }

  /// Lays the rules of a JSON text over those already there. False, and nothing changed, when it is no such map.
  bool add(std::string_view json);

  /// Empty when the selector, written without states, is not declared.
  const std::vector<Rule>& rules(std::string_view selector) const;
  /// A property of a selector in no particular state.
  const Value& property(std::string_view selector, std::string_view name) const;

  /// The picture that a property's value stands for, or null.
  PictureRef picture(const Value& value) const;

private:
  void addRule(std::string_view selector, const Value& properties);

  std::map<std::string, std::vector<Rule>, std::less<>> rules_;
  PictureSource pictureSource_;
  mutable std::map<std::string, PictureRef> pictures_;  ///< Made on first use.
};

/// A colour given as "#RRGGBB" or as a number.
std::optional<Rgb> toRgb(const Value& value);

}  // namespace qv::ui
