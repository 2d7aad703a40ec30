#include "client/business/ContentRequests.h"

#include "client/model/QuorvaneModelLocator.h"
#include "core/Ascii.h"
#include "core/Scanner.h"
#include "core/Strings.h"

namespace qv {
namespace {

std::string textOf(const RequestResult& result) {
  return result.isSuccessfull ? result.data.text() : std::string();
}

/// Removes each face="Name,Other;" so that the text is set in the panel's own font.
std::string withoutFontFaces(std::string_view markup) {
  constexpr std::string_view OPENING = "face=\"";
  std::string kept;
  for (auto at = markup.find(OPENING); at != std::string_view::npos; at = markup.find(OPENING)) {
    Scanner value(markup.substr(at + OPENING.size()));
    const auto names = value.takeWhile([](char c) { return isAsciiAlphanumeric(c) || contains("_-,", {&c, 1}); });
    const auto semicolons = value.takeWhile([](char c) { return c == ';'; });
    const bool matches = value.skip("\"");

    kept += markup.substr(0, matches ? at : at + OPENING.size());
    markup.remove_prefix(at + OPENING.size() + (matches ? names.size() + semicolons.size() + 1 : 0));
  }
  return kept.append(markup);
}

}  // namespace

void GetCertificationRequest::onResult(const RequestResult& result) {
  model_.certString = textOf(result);
  ServiceRequest::onResult(result);
}

void GetHelpRequest::onResult(const RequestResult& result) {
  model_.helpString = textOf(result);
  ServiceRequest::onResult(result);
}

void GetPrivacyRequest::onResult(const RequestResult& result) {
  model_.termsOfUseString = withoutFontFaces(textOf(result));
  ServiceRequest::onResult(result);
}

}  // namespace qv
