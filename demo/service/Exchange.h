#pragma once

#include <map>
#include <string>

namespace qv::demo {

/// Header values by their names in lower case.
using Headers = std::map<std::string, std::string>;

struct Request {
  std::string method = "GET";
  std::string path;  ///< Without the query.
  /// The query's parameters by name, decoded; the first of each name.
  std::map<std::string, std::string> query;
  Headers headers;
  std::string body;

  /// The empty text when the request has no such header, or cookie.
  std::string header(const std::string& name) const;
  std::string cookie(const std::string& name) const;
};

struct Response {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  Headers headers;
};

/// A mail that a real service would have sent.
struct Mail {
  std::string to;
  std::string subject;
  std::string body;
};

}  // namespace qv::demo
