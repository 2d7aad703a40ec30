#pragma once

#include <optional>
#include <string>

#include "demo/service/Exchange.h"

namespace qv::demo {

/// A folder of the source tree. The stand-in is never installed, so it reads its files where they are edited.
std::string sourceFolder(const std::string& name);

std::optional<std::string> readFile(const std::string& path);

/// The file that a request's `path` names below `folder`; never one outside it.
Response serveFile(const std::string& folder, const std::string& path);
Response notFound();

}  // namespace qv::demo
