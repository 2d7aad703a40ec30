#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/view/Alerts.h"
#include "client/view/custcomps/FormItem.h"

/// What the screens of every kind share: alerts, extra-field rows, unit names, addresses and pictures.
namespace qv::ViewHelper {

// Alerts

using qv::showAlert;
using qv::showErrorAlert;

/// The "Form Error" alert, with one message to a line.
void showFormError(const std::vector<std::string>& messages, Alert::CloseHandler closeHandler = nullptr);

/// Opens the pop-up with the calculator's ranking settings.
void showAdvancedSettings();

// A program's extra account fields

/// The row for one of the service's field descriptors, or null for none. Without a width it fills its parent.
std::unique_ptr<FormItem> makeFormItem(const Value& descriptor, ui::Length width = ui::FILL);
/// The rows among a container's children.
std::vector<FormItem*> formItemsOf(const ui::Component& container);
/// Marks every mandatory row that is empty. True when there was none.
bool validateFormItems(const std::vector<FormItem*>& items);
/// Puts those of the service's field messages that concern extra fields on the rows of their names, and any that has
/// no such row on the first. False when there is a message and no row at all.
bool parseAdditsErrors(const Value& errors, ui::Component& container);

// Units and numbers

/// "pts" for the program type "points", otherwise "mi".
std::string getUnitFromType(std::string_view type);
/// "points" or "miles".
std::string getUnitExtFromType(std::string_view type);
/// The short unit of an elite kind such as "eqs".
std::string getUnitEliteFromType(std::string_view kind);
/// Groups the digits before the point in threes.
std::string formatString(std::string_view text, std::string_view separator = ",");

// Addresses and pictures

/// A path from the service behind the service's base address; an address with a scheme as it is. A missing path stays
/// empty, for which an image shows the broken-image picture.
std::string urlFormat(std::string_view text);

/// The skin's stand-in for a picture that is missing or still on its way.
const PictureRef& BrokenImage();
/// Downloads and decodes a picture, past the cache of SmartImage. Calls one of the two, later.
Subscription loadImage(std::string_view url, std::function<void(PictureRef)> onComplete, std::function<void()> onError);
/// Shows the broken-image picture in the control.
void onError(ui::Image& image);
/// Scales a picture of `w` by `h` to the width `maxW` (without `fit`, only down to it), and then down to the height
/// `maxH`. A picture without a size gives none.
Size sizeImage(double w, double maxW, double h, double maxH, bool fit = true);

}  // namespace qv::ViewHelper
