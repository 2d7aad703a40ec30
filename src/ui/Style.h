#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Surface.h"
#include "ui/Props.h"
#include "ui/StyleSheet.h"

namespace qv::ui {

/// The look of one component in its present state: the rules that apply to it, and what every component reads of them.
///
///     text, inherited  color, linkColor, fontSize, fontWeight ("bold"), leading, textDecoration ("underline"),
///                      textAlign ("left", "center", "right")
///     layout           width, height, padding (one number, or top, right, bottom, left), paddingTop and its like,
///                      gap, horizontalAlign ("left", "center", "right"), verticalAlign ("top", "middle", "bottom")
///     background       backgroundColor, backgroundAlpha, borderColor, borderThickness,
///                      cornerRadius (one number, or four), backgroundImage, backgroundSlice (as padding)
///     effects          opacity, shadowColor, shadowAlpha, shadowBlur, shadowY
///
/// Null takes back a colour or a picture that an earlier rule gave.
class Style {
public:
  Style() = default;
  /// `rules` are records of properties; later ones win.
  Style(const StyleSheet& sheet, std::vector<Value> rules, const TextFormat& inherited);

  const Value& operator[](std::string_view name) const;
  double number(std::string_view name, double fallback = 0) const { return (*this)[name].numberOr(fallback); }
  std::optional<Rgb> color(std::string_view name) const { return toRgb((*this)[name]); }
  PictureRef picture(std::string_view name) const { return sheet_->picture((*this)[name]); }
  Insets insets(std::string_view name) const;

  /// Appends the background and the border for a component of that size.
  void paintBackground(Drawing& drawing, Size size) const;

  TextFormat text;
  Length width;
  Length height;
  Insets padding;
  double gap = 0;
  Align horizontalAlign = Align::Start;
  Align verticalAlign = Align::Start;
  double opacity = 1;
  std::optional<Shadow> shadow;

private:
  void applyText(std::string_view name, const Value& value);
  void applyLayout(std::string_view name, const Value& value);
  void resolveBackground();

  const StyleSheet* sheet_ = nullptr;
  std::vector<Value> rules_;
  RectShape box_;       ///< The background without its size.
  PictureShape image_;  ///< Likewise.
};

/// Where content of size `content` starts in `room`. Content that does not fit starts at 0.
double alignedOffset(Align align, double room, double content);

}  // namespace qv::ui
