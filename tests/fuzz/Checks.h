#pragma once

#include <string_view>

#include "core/Bytes.h"

namespace qv::fuzz {

// Each gives arbitrary data to one parser, and returns the promise that the parser broke; empty when it kept them all.

std::string_view checkPacket(const Bytes& data);
std::string_view checkStored(const Bytes& data);
std::string_view checkRichText(const Bytes& data);

}  // namespace qv::fuzz
