/*
 * Collects the fields of a request as names and values. The adders return the form itself so that
 * calls can be chained, and each ends in the `Add` that takes text.
 */
#include "server/form.h"

#include <stdexcept>

#include "platform/os/device.h"
#include "server/platform_now.h"
#include "server/user_custom.h"

namespace diraraz {

// Passes "generateId" explicitly, because the default name is "generate_id".
Form Form::Player() { return Form().GenerateId("generateId").Ver().Platform(); }

Form Form::ToForm(std::initializer_list<std::string_view> namesAndValues) {
  // The loop steps by two and reads `pair[1]`, so an odd count would run past the end of the list.
  if (namesAndValues.size() % 2 != 0) throw std::invalid_argument("変数名と値の個数が違います");
  Form form;
  for (auto pair = namesAndValues.begin(); pair != namesAndValues.end(); pair += 2) {
    form.Add(pair[0], pair[1]);
  }
  return form;
}

Form& Form::Add(std::string_view name, std::string_view value) {
  fields_.emplace_back(name, value);
  return *this;
}

Form& Form::Add(std::string_view name, int value) { return Add(name, std::to_string(value)); }

Form& Form::GenerateId(std::string_view name) { return Add(name, UserCustom::GenerateId()); }

Form& Form::Ver(std::string_view name) { return Add(name, Device::AppVersion()); }

Form& Form::Platform() { return Add("platform", PlatformNow::Current()); }

}  // namespace diraraz
