#pragma once

#include "amf/Decoded.h"
#include "core/Value.h"

namespace qv::amf {

/// The content of a stored file. A record is written by its `form`: as an object, typed if it has an `alias`, as an
/// associative array, or as a dictionary. Texts, traits and shared values met again become references.
Bytes encodeAmf3(const Value& value);

/// The one value that is the whole of `data`. Records get their `form` and `alias` back; texts are valid UTF-8.
Decoded<Value> decodeAmf3(const Bytes& data);

}  // namespace qv::amf
