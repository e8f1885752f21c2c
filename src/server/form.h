// The fields of a request, which are sent in the order in which they are added.
//
//   Form::Player().Add("rank", rank)
//   Form().GenerateId().Ver().Add("event_id", eventId)
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/net/http.h"

namespace diraraz {

class Form {
 public:
  // How most calls begin: "generateId", "ver" and "platform".
  static Form Player();

  // From names and values in turn. Throws std::invalid_argument when one has no partner.
  static Form ToForm(std::initializer_list<std::string_view> namesAndValues);

  Form& Add(std::string_view name, std::string_view value);
  Form& Add(std::string_view name, int value);

  // The player's id and the app's version, for which the server's calls use differing names.
  Form& GenerateId(std::string_view name = "generate_id");
  Form& Ver(std::string_view name = "ver");
  Form& Platform();

  const HttpForm& Fields() const { return fields_; }

 private:
  HttpForm fields_;
};

}  // namespace diraraz
