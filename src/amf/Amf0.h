#pragma once

#include "amf/Decoded.h"
#include "core/Value.h"

namespace qv::amf {

class Input;

/// A list becomes a strict array; a record an object, typed if it has an alias, or an associative array if that is its
/// form. A list or record met again becomes a reference. AMF0 has no bytes: they are written as undefined.
Bytes encodeAmf0(const Value& value);

/// The one value that is the whole of `data`. Its texts are valid UTF-8.
Decoded<Value> decodeAmf0(const Bytes& data);

/// The next value of `input`, with a reference table of its own.
Value readAmf0(Input& input);

}  // namespace qv::amf
