#pragma once

#include "hosts/web/Browser.h"
#include "platform/Scene.h"

// The scene's values as the plain objects that js/ reads. They keep the names of their C++ fields; what is absent
// is undefined, a Color is CSS text, and an enumerator is the word that CSS or ARIA has for it.

namespace qv::web {

val marshal(const Drawing& drawing);
val marshal(const Filters& filters);
val marshal(const Accessible& accessible);
val marshal(const TextContent& content);
val marshal(const FieldOptions& options);
val marshal(const Cursor& cursor);

}  // namespace qv::web
