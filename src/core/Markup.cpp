#include "core/Markup.h"

#include "core/Ascii.h"
#include "core/Scanner.h"
#include "core/Strings.h"
#include "core/Utf8.h"

namespace qv {
namespace {

using Kind = MarkupToken::Kind;

// clang-format off
constexpr std::pair<std::string_view, char32_t> ENTITIES[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
    {"ndash", U'–'}, {"mdash", U'—'}, {"lsquo", U'‘'}, {"rsquo", U'’'}, {"ldquo", U'“'}, {"rdquo", U'”'},
    {"bdquo", U'„'}, {"dagger", U'†'}, {"Dagger", U'‡'}, {"bull", U'•'}, {"hellip", U'…'}, {"euro", U'€'},
    {"trade", U'™'}, {"larr", U'←'}, {"rarr", U'→'}, {"minus", U'−'}, {"ensp", 0x2002}, {"emsp", 0x2003}};

/// The names of U+00A0 to U+00FF.
constexpr std::string_view LATIN_ENTITIES[96] = {
    "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf", "laquo",
    "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",
    "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc", "Atilde",
    "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc", "Iuml",
    "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde", "auml", "aring", "aelig", "ccedil",
    "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml", "eth", "ntilde", "ograve", "oacute",
    "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave", "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml"};
// clang-format on

/// Reads what follows an "&".
std::optional<char32_t> takeEntity(Scanner& scanner) {
  const bool numeric = scanner.skip("#");
  const bool hexadecimal = numeric && (scanner.skip("x") || scanner.skip("X"));
  const auto name = scanner.takeWhile(isAsciiAlphanumeric);
  if (!scanner.skip(";")) return std::nullopt;
  if (numeric) return parseUnsigned(name, hexadecimal ? 16 : 10);

  for (const auto& [known, code] : ENTITIES) {
    if (known == name) return code;
  }
  for (const auto& known : LATIN_ENTITIES) {
    if (known == name) return static_cast<char32_t>(0xA0 + (&known - LATIN_ENTITIES));
  }
  return std::nullopt;
}

std::string resolveEntities(std::string_view raw) {
  std::string text;
  for (Scanner scanner(raw);;) {
    text += scanner.takeWhile([](char c) { return c != '&'; });
    if (!scanner.skip("&")) return toValidUtf8(text);

    Scanner ahead = scanner;
    const auto code = takeEntity(ahead);
    appendUtf8(text, code.value_or('&'));
    if (code) scanner = ahead;
  }
}

std::string_view takeAttributeValue(Scanner& scanner) {
  scanner.takeWhile(isAsciiSpace);
  if (!scanner.skip("=")) return {};
  scanner.takeWhile(isAsciiSpace);
  if (scanner.skip("\"")) return scanner.takeThrough("\"");
  if (scanner.skip("'")) return scanner.takeThrough("'");

  auto value = scanner.takeWhile([](char c) { return !isAsciiSpace(c) && c != '>'; });
  if (value.ends_with('/') && scanner.rest().starts_with('>')) value.remove_suffix(1);
  return value;
}

std::string takeName(Scanner& scanner) {
  return toLower(scanner.takeWhile([](char c) { return !isAsciiSpace(c) && c != '/' && c != '>' && c != '='; }));
}

/// Reads what follows a "<".
MarkupToken takeTag(Scanner& scanner) {
  MarkupToken tag{.kind = scanner.skip("/") ? Kind::Close : Kind::Open};
  tag.content = takeName(scanner);
  for (;;) {
    scanner.takeWhile([](char c) { return isAsciiSpace(c) || c == '/'; });
    if (scanner.atEnd() || scanner.skip(">")) return tag;
    auto name = takeName(scanner);
    tag.attributes.emplace_back(std::move(name), resolveEntities(takeAttributeValue(scanner)));
  }
}

bool hidesContent(const MarkupToken& tag) {
  return tag.kind == Kind::Open && (tag.content == "script" || tag.content == "style" || tag.content == "title");
}

void skipThroughEndTag(Scanner& scanner, std::string_view name) {
  do {
    scanner.takeThrough("</");
  } while (!scanner.atEnd() && toLower(scanner.takeWhile(isAsciiAlphanumeric)) != name);
  scanner.takeThrough(">");
}

bool beginsTag(Scanner scanner) {
  if (!scanner.skip("<")) return false;
  scanner.skip("/");
  return !scanner.atEnd() && isAsciiLetter(scanner.rest().front());
}

}  // namespace

std::string_view MarkupToken::attribute(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return trim(value);
  }
  return {};
}

std::vector<MarkupToken> tokenizeMarkup(std::string_view markup) {
  // No tag can end after the last ">", so all that follows it is text.
  const auto tagsEnd = markup.rfind('>') + 1;
  std::vector<MarkupToken> tokens;
  const auto addText = [&](std::string_view raw) {
    if (tokens.empty() || tokens.back().kind != Kind::Text) tokens.emplace_back();
    tokens.back().content += resolveEntities(raw);
  };

  for (Scanner scanner(markup); !scanner.atEnd();) {
    if (markup.size() - scanner.rest().size() >= tagsEnd) {
      addText(scanner.take(markup.size()));
    } else if (scanner.skip("<!--")) {
      scanner.takeThrough("-->");
    } else if (scanner.skip("<!") || scanner.skip("<?")) {
      scanner.takeThrough(">");
    } else if (beginsTag(scanner)) {
      scanner.skip("<");
      if (auto tag = takeTag(scanner); hidesContent(tag)) {
        skipThroughEndTag(scanner, tag.content);
      } else {
        tokens.push_back(std::move(tag));
      }
    } else {
      addText(scanner.take(scanner.rest().find('<', 1)));
    }
  }
  return tokens;
}

}  // namespace qv
