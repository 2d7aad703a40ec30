/*
 * Gathers helpers for numbers, dates, program lists, opening addresses and debug dumps. They keep
 * no state of their own; the clock and the device come from the current platform. Dates pass from
 * text to words, then to checked fields and local time. Dumps first become an XmlElement tree,
 * which objToXml() returns and objToString() prints.
 */
#include "client/objects/Utils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "client/objects/Logger.h"
#include "client/objects/MonthNames.h"
#include "core/Address.h"
#include "core/Strings.h"
#include "platform/Platform.h"

namespace qv::Utils {
namespace {

/// Records may refer to themselves, so a dump has to stop somewhere.
constexpr int MAX_DUMP_DEPTH = 12;

/// The runs of digits and the runs of letters of a text; the "T" between a date and its time is left out.
std::vector<std::string> dateWords(std::string_view text) {
  // Takes an unsigned char because std::isdigit and std::isalpha are undefined for negative
  // values.
  const auto kindOf = [](unsigned char c) { return std::isdigit(c) ? 1 : std::isalpha(c) ? 2 : 0; };
  std::vector<std::string> words;
  int previous = 0;
  for (const char c : toLower(text)) {
    const int kind = kindOf(c);
    // A change of kind starts a new word, so "5Mar2024" gives "5", "mar", "2024" even without
    // separators.
    if (kind != 0 && kind != previous) words.emplace_back();
    if (kind != 0) words.back() += c;
    previous = kind;
  }
  std::erase(words, "t");
  return words;
}

/// 1 to 12 for an English month name or its first three letters; otherwise 0.
int monthNumber(const std::string& word) {
  for (int month = 0; month < 12; ++month) {
    // Any beginning of three letters or more matches, such as "sept". Shorter ones could be
    // ambiguous: "ju" begins both June and July.
    if (word.size() >= 3 && toLower(MONTH_NAMES[month]).starts_with(word)) return month + 1;
  }
  return 0;
}

XmlElement toXml(const Value& object, std::string_view name, int depth) {
  XmlElement element{.name = std::string(name)};
  // An object without properties, or one at the depth limit, becomes a leaf that holds its text.
  if (!hasAnyProperties(object) || depth == MAX_DUMP_DEPTH) {
    element.characters.push_back({object.text()});
    return element;
  }
  for (const auto& [key, value] : object.entries()) element.children.push_back(toXml(value, key, depth + 1));
  return element;
}

std::string toDump(const XmlElement& element, int indent) {
  const auto margin = makeIndent(indent);
  if (element.children.empty()) return margin + "[" + element.name + "] -> " + element.characters.front().text;
  std::vector<std::string> entries;
  for (const auto& child : element.children) entries.push_back("\n" + toDump(child, indent + 2));
  return margin + element.name + "\n" + margin + "[" + join(entries, ",") + "\n" + margin + "]";
}

}  // namespace

// Sign and fraction are set aside so that only whole digits are grouped: "-1234567.5" with ","
// gives "-1,234,567.5".
std::string formatString(std::string_view text, std::string_view separator, bool millions) {
  const auto sign = text.substr(0, text.starts_with('-') || text.starts_with('+') ? 1 : 0);
  text.remove_prefix(sign.size());
  const auto digits = text.substr(0, text.find('.'));

  std::string result(sign);
  // Seven digits or more are shortened, and the original fraction is dropped: "2500000.75" gives
  // "2.5 Million".
  if (millions && digits.size() > 6) {
    return result + formatString(numberToText(parseNumber(digits) / 1e6), separator) + " Million";
  }
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes where the digits left are a multiple of three: in "12345" that is before
    // the 3.
    if (i > 0 && (digits.size() - i) % 3 == 0) result += separator;
    result += digits[i];
  }
  return result.append(text.substr(digits.size()));
}

std::string formatNumber(double number, bool millions) {
  return formatString(numberToText(number), ",", millions);
}

std::string toPrecision(double number, int digits) {
  const double scale = std::pow(10.0, digits);
  // At 1e15 and above, scaling leaves a double hardly any fraction to round, so the number is
  // returned as it came. NaN fails the comparison and takes the same way.
  const bool hasFinerDigits = std::abs(number * scale) < 1e15;
  // Adding zero turns a negative zero into a plain one.
  return numberToText(hasFinerDigits ? std::round(number * scale) / scale + 0.0 : number);
}

std::optional<Date> parseDate(std::string_view text) {
  auto words = dateWords(text);
  if (words.size() != 3 && words.size() != 5 && words.size() != 6) return std::nullopt;

  // Into the order year, month, day.
  if (monthNumber(words[1]) != 0 && words[2].size() == 4) {
    std::swap(words[0], words[2]);
  } else if (words[2].size() == 4) {
    std::rotate(words.begin(), words.begin() + 2, words.begin() + 3);
  }
  if (const int month = monthNumber(words[1])) words[1] = std::to_string(month);
  // A missing time becomes midnight, and missing seconds become zero.
  words.resize(6, "0");

  constexpr std::pair<int, int> RANGES[] = {{1000, 9999}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}};
  int fields[6];
  for (int i = 0; i < 6; ++i) {
    // The fallback of -1 lies below every range.
    fields[i] = Value(words[i]).integer(-1);
    if (fields[i] < RANGES[i].first || fields[i] > RANGES[i].second) return std::nullopt;
  }

  const auto [year, month, day, hour, minute, second] = fields;
  // The fields are local time; a tm_isdst of -1 lets mktime() work out whether summer time
  // applies.
  std::tm local{.tm_sec = second,
                .tm_min = minute,
                .tm_hour = hour,
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - 1900,
                .tm_isdst = -1};
  const std::time_t seconds = std::mktime(&local);
  if (seconds == -1 || local.tm_mday != day) return std::nullopt;  // 30 February has moved on into March.
  return Date{static_cast<double>(seconds) * 1000};
}

bool checkDateIsLess6Month(std::string_view dateText) {
  constexpr double SIX_MONTHS = 181 * 86'400'000.0;
  const auto date = parseDate(dateText);
  // Past dates also pass, since their difference is negative; a text that is no date gives false.
  return date && date->milliseconds - Platform::current().clock.now().milliseconds < SIX_MONTHS;
}

Value getProgramById(std::string_view key, const Value& list) {
  const int index = getIndexByProgramId(key, list);
  return index < 0 ? Value() : list.at(index);
}

// Gives the first match, or -1. The key carries its underscore: "_12" finds the program whose lpID
// is 12.
int getIndexByProgramId(std::string_view key, const Value& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Value& id = list.at(i)["lpID"];
    if (!id.isNone() && "_" + id.text() == key) return static_cast<int>(i);
  }
  return -1;
}

void navigateToURL(std::string_view address, std::string_view window) {
  // The scheme is completed before the check, which therefore sees a full address. A refused one
  // is dropped without telling the caller.
  std::string target = withDefaultScheme(trim(address));
  if (!isAddressAllowed(target, AddressUse::Open)) return;
  if (const auto at = target.find("SID="); at != std::string::npos) target.replace(at, 4, "SID =");
  Platform::current().device.openAddress(target, window);
}

std::string toTitleCase(std::string_view text) {
  return text.empty() ? std::string() : toUpper(text.substr(0, 1)) + toLower(text.substr(1));
}

std::string makeIndent(int count) {
  // A negative count, cast to an unsigned size, would ask for an enormous string.
  return std::string(std::max(count, 0), ' ');
}

bool hasAnyProperties(const Value& object) {
  return object.size() > 0;
}

std::string objToString(const Value& object, std::string_view name, int indent) {
  return toDump(toXml(object, name, 0), indent);
}

XmlElement objToXml(const Value& object, std::string_view name) {
  return name.empty() ? XmlElement() : toXml(object, name, 0);
}

void parseError(int id, std::string_view name, std::string_view message, std::string_view stackTrace) {
  Logger::log(join({std::to_string(id), std::string(name), std::string(message)}, " : "));
  Logger::log("----------------------");
  Logger::log(stackTrace);
}

}  // namespace qv::Utils
