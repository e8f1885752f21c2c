/*
 * Posts the configured form and turns the decoded reply into indented text. `Dump` walks a record
 * through its `Fields`, `AppendField` writes a line for each field, and for a list `LogTab` calls
 * `LogMember` again for each row, so the nested text returns to the outermost call, which alone
 * logs it.
 */
#include "debug/meesage_pack_test.h"

#include <set>

#include <fmt/core.h>

#include "base/log.h"
#include "server/mvc_request_extensions.h"

namespace diraraz {
namespace {

std::string TextOf(int value) { return std::to_string(value); }
std::string TextOf(bool value) { return value ? "True" : "False"; }
std::string TextOf(const std::string& value) { return value; }
template <class Row>
std::string TextOf(const std::vector<Row>& rows) {
  return fmt::format("{}[{}]", Row::kName, rows.size());
}

// A row of a list: its own line, then its fields two levels deeper.
template <class Row>
std::string LogTab(const Row& row, const std::string& tab) {
  // With an empty `tab`, the row's name gets one tab and its fields two. The deeper `tab` is never
  // empty, which also keeps the nested dump from logging the row by itself.
  return fmt::format("\t{0}{1}\n", tab, Row::kName) + MeesagePackTest::LogMember(row, tab + "\t\t");
}

template <class Field>
void AppendField(std::string& text, const std::string& tab, std::string_view name,
                 const Field& value) {
  text += fmt::format("{0}{1} = {2}\n", tab, name, TextOf(value));
}

// Chosen over the general overload for a field wrapped in `SkipNil`. It writes the summary first,
// such as `adList = AdDto[2]`, then the two rows.
template <class List>
void AppendField(std::string& text, const std::string& tab, std::string_view name,
                 const SkipNil<List>& list) {
  AppendField(text, tab, name, list.field);
  for (const auto& row : list.field) text += LogTab(row, tab);
}

template <class Record>
std::string Dump(const Record& value, const std::string& tab) {
  if (!MeesagePackTest::DispLogMember()) return {};
  std::string text;
  Record::Fields(value, [&](const auto&... fields) {
    std::size_t index = 0;
    (AppendField(text, tab, Record::kFieldNames[index++], fields), ...);
  });
  if (tab.empty()) LogInfo("{}", text);
  return text;
}

}  // namespace

std::string MeesagePackTest::LogMember(const legacy::AdJson& value, const std::string& tab) {
  return Dump(value, tab);
}

std::string MeesagePackTest::LogMember(const legacy::AdDto& value, const std::string& tab) {
  return Dump(value, tab);
}

void MeesagePackTest::Send() const {
  Form form;
  std::set<std::string_view> names;
  for (const Dic& dic : dicList) {
    // `second` is false when the name is already in the set. The set holds views into `dicList`,
    // which stays unchanged during the loop.
    if (!names.insert(dic.name).second) {
      LogError("MeesagePackTest: the field {} comes twice", dic.name);
      return;
    }
    form.Add(dic.name, dic.value);
  }
  // The reply may come after this object has gone, so the handler keeps nothing of it.
  MvcRequestExtensions::Post<legacy::AdJson>(Owner::App(), (test ? domainTest : domain) + url, form,
                                             [](const std::optional<legacy::AdJson>& reply) {
                                               // Without a decoded reply nothing is dumped.
                                               if (reply) LogMember(*reply, "");
                                             });
}

}  // namespace diraraz
