/*
 * Gives the screens small helpers for alerts, form rows for a program's extra fields, unit names,
 * addresses and pictures. For the extra fields, makeFormItem turns a descriptor into a row that
 * bears the field's name. formItemsOf later collects such rows from a container, and
 * parseAdditsErrors uses their names to put the service's messages where they belong.
 */
#include "client/view/mainview/ViewHelper.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "client/controller/Popups.h"
#include "client/model/GraphicData.h"
#include "client/objects/RecordView.h"
#include "client/objects/Utils.h"
#include "client/properties/Properties.h"
#include "client/view/calculator/AdvancedSettingsScreen.h"
#include "core/Address.h"
#include "core/Strings.h"
#include "ui/PictureLoader.h"

namespace qv::ViewHelper {
namespace {

/// The service's description of one extra account field.
struct FieldDescriptor : RecordView {
  using RecordView::RecordView;

  std::string name() const { return record["name"].text(); }
  std::string label() const { return record["label"].text(); }
  std::string value() const { return record["value"].text(); }
  bool required() const { return record["required"].truthy(); }
  bool enabled() const { return record["enabled"].truthy(); }
  bool secured() const { return record["secured"].truthy(); }
};

/// The extra field that an error key such as "authAdditional.pin" names; nothing for the key of a regular field.
std::optional<std::string> extraFieldName(const std::string& key) {
  // Only the first dot counts: "authAdditional.pin" gives "pin". A key without a dot that contains
  // "authAdditional" is returned whole, and if no row has that name its message ends up on the
  // first row.
  if (const auto dot = key.find('.'); dot != std::string::npos) return key.substr(dot + 1);
  return contains(key, "authAdditional") ? std::optional(key) : std::nullopt;
}

}  // namespace

void showFormError(const std::vector<std::string>& messages, Alert::CloseHandler closeHandler) {
  showAlert("Form Error", join(messages, "\n"), {}, std::move(closeHandler));
}

void showAdvancedSettings() {
  if (auto* popup = showPopup(ui::make<AdvancedSettingsScreen>())) popup->canShow();
}

std::unique_ptr<FormItem> makeFormItem(const Value& descriptor, ui::Length width) {
  const FieldDescriptor field{descriptor};
  if (!field) return nullptr;
  auto row = ui::make<FormItem>({.name = field.name(), .width = width}, field.label());
  row->setMandatory(field.required());
  row->setEnableChilds(field.enabled());
  row->setDisplayAsPassword(field.secured());
  row->setText(field.value());
  return row;
}

std::vector<FormItem*> formItemsOf(const ui::Component& container) {
  std::vector<FormItem*> rows;
  for (auto* child : container.children()) {
    if (auto* row = dynamic_cast<FormItem*>(child)) rows.push_back(row);
  }
  return rows;
}

bool validateFormItems(const std::vector<FormItem*>& items) {
  bool valid = true;
  for (auto* item : items) {
    if (!item->mandatory() || !item->text().empty()) continue;
    item->setErrorString("This field is required");
    valid = false;
  }
  return valid;
}

bool parseAdditsErrors(const Value& errors, ui::Component& container) {
  const auto rows = formItemsOf(container);
  std::map<FormItem*, std::vector<std::string>> messages;  // The first row may get several.
  for (const auto& [key, message] : errors.entries()) {
    const auto name = extraFieldName(key);
    if (!name) continue;
    // This is checked only after the key has proved to be of an extra field, so errors of regular
    // fields alone give true even without rows. It also keeps rows.front() below valid.
    if (rows.empty()) return false;
    const auto named = std::find_if(rows.begin(), rows.end(), [&](auto* row) { return row->name() == *name; });
    auto& lines = messages[named == rows.end() ? rows.front() : *named];
    // Of a list of messages only the first is used. An empty one adds no line, but the row is
    // already in the map, so its error string is still set, to an empty text if no other message
    // came.
    if (auto text = (message.isArray() ? message.at(0) : message).text(); !text.empty()) lines.push_back(text);
  }
  for (const auto& [row, lines] : messages) row->setErrorString(join(lines, "\n"));
  return true;
}

std::string getUnitFromType(std::string_view type) {
  return type == "points" ? "pts" : "mi";
}

std::string getUnitExtFromType(std::string_view type) {
  return trim(type) == "points" ? "points" : "miles";
}

std::string getUnitEliteFromType(std::string_view kind) {
  if (kind == "eqp") return "pts";
  if (kind == "eqs") return "seg";
  if (kind == "eqn") return "ngt";
  return kind == "eqst" ? "st" : "mi";
}

std::string formatString(std::string_view text, std::string_view separator) {
  return Utils::formatString(text, separator);
}

std::string urlFormat(std::string_view text) {
  return text.empty() ? std::string() : completeAddress(Properties::domain(), text);
}

const PictureRef& BrokenImage() {
  return GraphicData::BrokenImage.get();
}

Subscription loadImage(std::string_view url, std::function<void(PictureRef)> onComplete,
                       std::function<void()> onError) {
  // A null picture stands for failure. Both handlers have to be set, because calling an empty
  // std::function throws.
  return ui::loadPicture(url, [onComplete = std::move(onComplete), onError = std::move(onError)](PictureRef picture) {
    picture ? onComplete(std::move(picture)) : onError();
  });
}

void onError(ui::Image& image) {
  image.setPicture(BrokenImage());
}

Size sizeImage(double w, double maxW, double h, double maxH, bool fit) {
  // Written as a negation so that NaN fails too; an infinite size, or one whose product overflows,
  // is also refused.
  if (!(w > 0 && h > 0 && std::isfinite(w * h))) return {};
  if (w > maxW || fit) {
    // The height is worked out before w is overwritten. For 400 by 300 with maxW 200 and maxH 100
    // this gives 200 by 150, and the next step about 133 by 100. With fit, 50 by 20 grows to 200
    // by 80.
    h = h * maxW / w;
    w = maxW;
  }
  if (h > maxH) {
    w = w * maxH / h;
    h = maxH;
  }
  return {w, h};
}

}  // namespace qv::ViewHelper
