#include "ui/StyleSheet.h"

#include <algorithm>

#include "core/Json.h"
#include "core/Strings.h"

namespace qv::ui {
namespace {

std::optional<State> stateNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, State> names[] = {{"over", Over},         {"down", Down},
                                                                 {"focus", Focused},     {"selected", Selected},
                                                                 {"disabled", Disabled}, {"error", Invalid}};
  for (const auto& [text, state] : names) {
    if (text == name) return state;
  }
  return std::nullopt;
}

/// A plain number among the attributes of the root element. Layout needs a skin's sizes before any host decodes it.
double svgLength(std::string_view svg, const std::string& attribute) {
  const auto start = svg.find("<svg");
  if (start == std::string_view::npos) return 0;
  const auto tag = svg.substr(start, svg.find('>', start) - start);
  const auto opening = " " + attribute + "=\"";
  const auto found = tag.find(opening);
  if (found == std::string_view::npos) return 0;
  const auto rest = tag.substr(found + opening.size());
  return Value(rest.substr(0, rest.find('"'))).numberOr(0);
}

}  // namespace

bool StyleSheet::add(std::string_view json) {
  const auto sheet = parseJson(json);
  if (!sheet || !sheet->isRecord()) return false;
  for (const auto& [selectors, properties] : sheet->entries()) {
    if (!properties.isRecord()) continue;
    for (const auto& selector : split(selectors, ",")) addRule(trim(selector), properties);
  }
  return true;
}

void StyleSheet::addRule(std::string_view selector, const Value& properties) {
  const auto pieces = split(selector, ":");
  if (pieces.empty()) return;
  Rule rule{.properties = properties};
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const auto state = stateNamed(pieces[i]);
    if (!state) return;
    rule.states |= *state;
  }
  // A rule for no particular state never hides one for a state.
  auto& rules = rules_[pieces.front()];
  const auto firstWithState = std::find_if(rules.begin(), rules.end(), [](const Rule& each) { return each.states; });
  rules.insert(rule.states ? rules.end() : firstWithState, rule);
}

const std::vector<StyleSheet::Rule>& StyleSheet::rules(std::string_view selector) const {
  static const std::vector<Rule> none;
  const auto found = rules_.find(selector);
  return found == rules_.end() ? none : found->second;
}

const Value& StyleSheet::property(std::string_view selector, std::string_view name) const {
  static const Value none;
  const Value* value = &none;
  for (const auto& rule : rules(selector)) {
    if (rule.states == 0 && rule.properties.has(name)) value = &rule.properties[name];
  }
  return *value;
}

PictureRef StyleSheet::picture(const Value& value) const {
  if (!value.isText()) return nullptr;
  const auto [entry, isNew] = pictures_.try_emplace(value.text());
  if (isNew) {
    std::string_view svg = entry->first;
    if (!svg.starts_with("<svg")) svg = pictureSource_ ? pictureSource_(svg) : "";
    const Size size{svgLength(svg, "width"), svgLength(svg, "height")};
    if (size.width > 0 && size.height > 0) entry->second = std::make_shared<Picture>(Picture{toBytes(svg), size});
  }
  return entry->second;
}

std::optional<Rgb> toRgb(const Value& value) {
  if (value.isNumber()) return static_cast<Rgb>(value.integer()) & 0xFFFFFF;
  return value.isText() ? parseRgb(value.text()) : std::nullopt;
}

}  // namespace qv::ui
