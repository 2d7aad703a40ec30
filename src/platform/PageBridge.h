#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Subscription.h"
#include "core/Value.h"

namespace qv {

/// The script of the web page that holds the widget.
class PageBridge {
public:
  virtual ~PageBridge() = default;

  /// Calls a function of the page. Undefined when the page has no such function, or when it throws.
  virtual Value call(std::string_view function, const List& arguments = {}) = 0;
  /// Offers the page a function that takes one text.
  virtual Subscription addCallback(std::string_view name, std::function<void(const std::string&)> callback) = 0;
  /// Empties the browser window's status text.
  virtual void clearStatus() = 0;
};

}  // namespace qv
