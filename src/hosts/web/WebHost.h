#pragma once

#include <functional>
#include <memory>

#include "platform/Platform.h"

namespace qv::web {

/// Starts something on a platform. What it returns is destroyed when the page removes the widget.
using Program = std::function<std::shared_ptr<void>(const Platform&)>;

/// The body of main(): checks the settings that the page gave to `Quorvane.embed`, and starts `program` in the page's
/// element. Returns at once; the browser's event loop drives the program from then on.
void run(const Program& program);

}  // namespace qv::web
