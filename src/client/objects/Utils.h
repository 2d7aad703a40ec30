#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Value.h"
#include "platform/Xml.h"

/// Small helpers that screens of every kind share.
namespace qv::Utils {

/// Groups the digits before the point in threes: "-1234.5" gives "-1,234.5". With `millions`, seven digits and more
/// are written as "1.5 Million".
std::string formatString(std::string_view text, std::string_view separator = ",", bool millions = false);
/// formatString of the number's shortest decimal.
std::string formatNumber(double number, bool millions = false);
/// Rounded to `digits` decimals, without trailing zeros.
std::string toPrecision(double number, int digits);

/// Reads "2031-04-30", "2031/04/30", "04/30/2031", "April 30, 2031" and "30 Apr 2031" as local time; "14:05" or
/// "14:05:59" may follow.
std::optional<Date> parseDate(std::string_view text);
/// True for a date in the past or less than 181 days ahead; false for a text that is no date.
bool checkDateIsLess6Month(std::string_view dateText);

/// The first entry of `list` for which "_" + its lpID is `key`; undefined when there is none.
Value getProgramById(std::string_view key, const Value& list);
/// The position of that entry, or -1.
int getIndexByProgramId(std::string_view key, const Value& list);

/// Opens an http, https, ftp or mailto address in the browser window of that name, and ignores any other. A website
/// written without a scheme, such as "www.a.example", opens as http.
void navigateToURL(std::string_view address, std::string_view window = "_blank");

std::string toTitleCase(std::string_view text);
std::string makeIndent(int count);
bool hasAnyProperties(const Value& object);
/// A dump of several lines for the log. Not for anything that may hold a credential.
std::string objToString(const Value& object, std::string_view name, int indent = 0);
/// One child element per property, or the text of a value that has none.
XmlElement objToXml(const Value& object, std::string_view name);
/// Writes an error to the log.
void parseError(int id, std::string_view name, std::string_view message, std::string_view stackTrace = {});

}  // namespace qv::Utils
