#pragma once

#include <span>
#include <string_view>

#include "ui/Box.h"

/// Pages of sample controls, which every host shows alike. A fixture of the tests, not part of the product.
namespace qv::gallery {

struct Page {
  std::string_view name;
  void (*fill)(ui::VBox& page);  ///< The page is a padded column that fills the panel.
};

/// To add a page, write its function in a file of this folder and list it in Gallery.cpp.
std::span<const Page> pages();

/// Puts a page on the running stage, which has its skin already. False when there is none of that name.
bool showPage(std::string_view name);

}  // namespace qv::gallery
