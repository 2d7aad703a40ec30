/*
 * Feeds arbitrary bytes to the AMF and markup parsers and tests what comes out against rules that
 * must hold for accepted input. Bytes that a decoder refuses count as a pass. Decoded values go
 * through one shared round trip, while markup is checked run by run and then parsed again in
 * escaped form. The results are string literals, so the views stay valid after the return.
 */
#include "Checks.h"

#include "amf/Amf0.h"
#include "amf/Amf3.h"
#include "amf/Packet.h"
#include "core/Ascii.h"
#include "core/RichText.h"
#include "core/Utf8.h"

namespace qv::fuzz {
namespace {

bool isValidUtf8(std::string_view text) {
  return toValidUtf8(text) == text;
}

std::string_view checkRoundTrip(const Value& value, Bytes (*encode)(const Value&),
                                amf::Decoded<Value> (*decode)(const Bytes&)) {
  const auto written = encode(value);
  if (encode(value.clone()) != written) return "a clone is written differently";

  const auto read = decode(written);
  // The allowance for references goes by the size of the data, which may have shrunk.
  if (!read) return read.error() == amf::Error::TooLarge ? "" : "what was written cannot be read";
  return deeplyEqual(value, *read) ? "" : "what was written reads back differently";
}

std::string_view checkRun(const RichText::Run& run) {
  if (!isValidUtf8(run.text) || !isValidUtf8(run.link)) return "a run is not valid UTF-8";
  // Equal answers are the good case. No text and no image gives true against false, and both
  // together give false against true, so either one is reported.
  if (run.text.empty() != run.image.has_value()) return "a run has both text and image, or neither";
  // Negating the whole range also refuses NaN, for which both comparisons are false.
  if (run.size && !(*run.size >= 1 && *run.size < 100)) return "a font size is out of range";
  if (!run.image) return "";

  const auto isSane = [](double side) { return side >= 0 && side < 10'000; };
  return isValidUtf8(run.image->source) && isSane(run.image->width) && isSane(run.image->height) ? "" : "a bad image";
}

// Lets checkRichText compare characters without regard to how the parser treats blanks and line
// breaks.
std::string withoutSpaces(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || isAsciiControl(c); });
  return text;
}

}  // namespace

std::string_view checkPacket(const Bytes& data) {
  const auto packet = amf::decodePacket(data);
  if (!packet) return "";
  for (const auto& message : packet->messages) {
    if (!isValidUtf8(message.target)) return "a target is not valid UTF-8";
    const auto broken = checkRoundTrip(message.body, amf::encodeAmf0, amf::decodeAmf0);
    if (!broken.empty()) return broken;
  }
  return "";
}

std::string_view checkStored(const Bytes& data) {
  const auto value = amf::decodeAmf3(data);
  return value ? checkRoundTrip(*value, amf::encodeAmf3, amf::decodeAmf3) : "";
}

std::string_view checkRichText(const Bytes& data) {
  const auto markup = asText(data);
  for (const auto& paragraph : RichText::parse(markup).paragraphs) {
    if (paragraph.runs.empty()) return "an empty paragraph";
    for (const auto& run : paragraph.runs) {
      if (const auto broken = checkRun(run); !broken.empty()) return broken;
    }
  }

  // Escaped input must hold no markup, so its text has to match the input, repaired to valid UTF-8
  // for a fair comparison.
  const auto shown = RichText::parse(escapeMarkup(markup)).plainText();
  return withoutSpaces(shown) == withoutSpaces(toValidUtf8(markup)) ? "" : "escaped text does not show as itself";
}

}  // namespace qv::fuzz
