/*
 * Puts the support texts into the model and then lets the base raise the result event, so that
 * listeners already find the new text there. After a failure the model keeps its earlier text.
 */
#include "client/business/ContentRequests.h"

#include "client/model/QuorvaneModelLocator.h"
#include "core/Ascii.h"
#include "core/Scanner.h"
#include "core/Strings.h"

namespace qv {
namespace {

/// Removes each face="Name,Other;" so that the text is set in the panel's own font.
std::string withoutFontFaces(std::string_view markup) {
  constexpr std::string_view OPENING = "face=\"";
  std::string kept;
  for (auto at = markup.find(OPENING); at != std::string_view::npos; at = markup.find(OPENING)) {
    Scanner value(markup.substr(at + OPENING.size()));
    // A space is not accepted, so a value with a font name such as Times New is left in place.
    const auto names = value.takeWhile([](char c) { return isAsciiAlphanumeric(c) || contains("_-,", {&c, 1}); });
    const auto semicolons = value.takeWhile([](char c) { return c == ';'; });
    const bool matches = value.skip("\"");

    kept += markup.substr(0, matches ? at : at + OPENING.size());
    // For face="Arial,Sans;" the opening takes 6 characters and the value 10 + 1 + 1, so 18 go;
    // without a match just the opening is passed, which keeps the loop moving.
    markup.remove_prefix(at + OPENING.size() + (matches ? names.size() + semicolons.size() + 1 : 0));
  }
  return kept.append(markup);
}

}  // namespace

void GetCertificationRequest::onResult(const RequestResult& result) {
  if (result.isSuccessfull) model_.certString = result.data.text();
  ServiceRequest::onResult(result);
}

void GetHelpRequest::onResult(const RequestResult& result) {
  if (result.isSuccessfull) model_.helpString = result.data.text();
  ServiceRequest::onResult(result);
}

void GetPrivacyRequest::onResult(const RequestResult& result) {
  if (result.isSuccessfull) model_.termsOfUseString = withoutFontFaces(result.data.text());
  ServiceRequest::onResult(result);
}

}  // namespace qv
