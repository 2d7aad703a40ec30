#include "ui/Style.h"

#include <algorithm>
#include <cmath>

namespace qv::ui {
namespace {

/// One number for all four, or a list of four.
std::array<double, 4> toQuad(const Value& value) {
  if (!value.isList()) return allCorners(value.numberOr(0));
  return {value.at(0).numberOr(0), value.at(1).numberOr(0), value.at(2).numberOr(0), value.at(3).numberOr(0)};
}

Insets toInsets(const Value& value) {
  const auto [top, right, bottom, left] = toQuad(value);
  return {top, right, bottom, left};
}

template <class Alignment>
Alignment toAlignment(const Value& value) {
  const auto name = value.text();
  return static_cast<Alignment>(name == "center" || name == "middle" ? 1 : name == "right" || name == "bottom" ? 2 : 0);
}

Length toLength(const Value& value) {
  return value.isNumber() ? Length(value.numberOr(0)) : AUTO;
}

}  // namespace

Style::Style(const StyleSheet& sheet, std::vector<Value> rules, const TextFormat& inherited)
    : text(inherited), sheet_(&sheet), rules_(std::move(rules)) {
  for (const auto& rule : rules_) {
    for (const auto& [name, value] : rule.asRecord()->entries()) {
      applyText(name, value);
      applyLayout(name, value);
    }
  }
  resolveBackground();
  opacity = number("opacity", 1);
  if (const auto rgb = color("shadowColor")) {
    shadow = Shadow{{*rgb, number("shadowAlpha", 0.35)}, number("shadowBlur", 4), {0, number("shadowY")}};
  }
}

void Style::applyText(std::string_view name, const Value& value) {
  if (name == "color") text.color = toRgb(value).value_or(text.color);
  if (name == "linkColor") text.linkColor = toRgb(value).value_or(text.linkColor);
  if (name == "fontSize") text.size = std::clamp(value.numberOr(text.size), 1.0, 100.0);
  if (name == "fontWeight") text.bold = value.text() == "bold";
  if (name == "textDecoration") text.underline = value.text() == "underline";
  if (name == "textAlign") text.align = toAlignment<TextAlign>(value);
  if (name == "leading") text.leading = value.numberOr(0);
}

void Style::applyLayout(std::string_view name, const Value& value) {
  if (name == "width") width = toLength(value);
  if (name == "height") height = toLength(value);
  if (name == "padding") padding = toInsets(value);
  if (name == "paddingTop") padding.top = value.numberOr(0);
  if (name == "paddingRight") padding.right = value.numberOr(0);
  if (name == "paddingBottom") padding.bottom = value.numberOr(0);
  if (name == "paddingLeft") padding.left = value.numberOr(0);
  if (name == "gap") gap = value.numberOr(0);
  if (name == "horizontalAlign") horizontalAlign = toAlignment<Align>(value);
  if (name == "verticalAlign") verticalAlign = toAlignment<Align>(value);
}

void Style::resolveBackground() {
  if (const auto rgb = color("backgroundColor")) box_.fill = Color{*rgb, number("backgroundAlpha", 1)};
  if (const auto rgb = color("borderColor")) {
    const Stroke border{{*rgb}, number("borderThickness", 1)};
    if (border.width > 0) box_.border = border;
  }
  if (box_.fill || box_.border) box_.corners = toQuad((*this)["cornerRadius"]);
  image_.picture = picture("backgroundImage");
  if (image_.picture) image_.slice = insets("backgroundSlice");
}

const Value& Style::operator[](std::string_view name) const {
  static const Value none;
  for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule) {
    if (const auto* value = rule->asRecord()->find(name)) return *value;
  }
  return none;
}

Insets Style::insets(std::string_view name) const {
  return toInsets((*this)[name]);
}

void Style::paintBackground(Drawing& drawing, Size size) const {
  if (size.width <= 0 || size.height <= 0) return;
  const auto stretch = [&](auto shape) {
    shape.rect = {0, 0, size.width, size.height};
    drawing.emplace_back(std::move(shape));
  };
  if (box_.fill || box_.border) stretch(box_);
  if (image_.picture) stretch(image_);
}

double alignedOffset(Align align, double room, double content) {
  const double spare = std::max(0.0, room - content);
  return align == Align::Center ? std::floor(spare / 2) : align == Align::End ? spare : 0;
}

}  // namespace qv::ui
