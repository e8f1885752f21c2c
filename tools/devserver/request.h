#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/numbers.h"

namespace diraraz::devserver {

struct Request {
  std::string action;  // Such as "User/Register".
  std::map<std::string, std::string, std::less<>> fields;

  // A field that was not sent is empty, or 0.
  std::string Text(std::string_view name) const {
    const auto field = fields.find(name);
    return field != fields.end() ? field->second : "";
  }
  int Number(std::string_view name) const { return ParseInt(Text(name)).value_or(0); }

  // The calls spell this field in two ways.
  std::string PlayerId() const {
    return Text(fields.contains("generateId") ? "generateId" : "generate_id");
  }
};

struct Response {
  static constexpr int kOk = 200;
  static constexpr int kNotFound = 404;
  static constexpr int kInternalError = 500;

  std::string body;
  int status = kOk;
};

}  // namespace diraraz::devserver
