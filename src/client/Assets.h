#pragma once

#include <string_view>

namespace qv {

/// The content of a file of assets/, such as "messages.xml" or "pictures/Expand.svg"; empty when there is none.
std::string_view findAsset(std::string_view path);

}  // namespace qv
