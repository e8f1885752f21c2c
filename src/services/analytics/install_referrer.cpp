/*
 * Asks the referrer plugin for a message of comma-separated parts, the referrer and two times, and
 * splits it into an answer. The parts are saved in the preferences as they are understood, and the
 * caller's callback runs last, only for a whole answer. Sending that answer to the server is a
 * separate call, which the callback makes.
 */
#include "services/analytics/install_referrer.h"

#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/sdk/referrer_plugin.h"
#include "platform/store/prefs.h"
#include "server/mvc_request_extensions.h"

namespace diraraz {
namespace {

// Each suffix follows the player's id to form a preference key, so the answers of two players on
// one device stay apart. Changing one cuts off the value saved under it.
constexpr std::string_view kReferrerKey = "_iPBEs5bbE7pqDZwhw4wDH2WpyVn2tzZT";
constexpr std::string_view kClickKey = "_H22WCdCpXHHTq9y8iqYv6RyyYwtVYqjp";
constexpr std::string_view kBeginKey = "_fWufWGvjkfQmqc3XRWytbms3PxzBm9GY";
constexpr std::string_view kQueryKey = "_z6KMJqLMr8fECuZHMFux2TqATnjC6aHP";

using Query = InstallReferrer::Query;

// A '%' that no two hexadecimal digits follow stands for itself.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The index is at most the text's size here, so substr gives a short or empty view at the end
    // instead of throwing.
    const std::string_view digits = text.substr(i + 1, 2);
    const char* end = digits.data() + digits.size();
    unsigned char byte = 0;
    // The end check matters because from_chars also accepts a single digit: for "%4g" it stops at
    // the g, and the '%' is kept. "%41" gives "A", and the index skips both digits.
    if (text[i] == '%' && digits.size() == 2 &&
        std::from_chars(digits.data(), end, byte, 16).ptr == end) {
      plain += static_cast<char>(byte);
      i += digits.size();
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

// Some stores pass the referrer on still escaped.
Query NamedParameters(const std::string& referrer) {
  for (const std::string& text : {referrer, Unescape(referrer)}) {
    Query query = InstallReferrer::ParseQueryString(text);
    if (std::ranges::any_of(query, [](const auto& pair) { return !pair.first.empty(); }))
      return query;
  }
  return {};
}

std::string ToText(const Query& query) {
  std::vector<std::string> pieces;
  for (const auto& [name, value] : query) pieces.push_back(name + "=" + value);
  return Join(pieces, "&");
}

}  // namespace

void InstallReferrer::GetInstallReferrer(std::function<void(const Answer&)> result) const {
  const auto onReceive = [self = *this, result = std::move(result)](const std::string& message) {
    self.OnReceive(message, result);
  };
  // An exception from the plugin must not escape: OnRegistered calls this first, and would
  // otherwise miss the first open and the login.
  try {
    ReferrerPlugin::Get().GetReferrer(Owner::App(), onReceive);
  } catch (const std::exception& error) {
    LogInfo("QL.InstallReferrer.GetReferrer : {}", error.what());
  }
}

void InstallReferrer::InsertInstallReferrer(std::string_view referrer, std::int64_t click,
                                            std::int64_t begin) const {
  // The constructor has already added "/InstallReferrer" to the address.
  MvcRequestExtensions::Post(url_ + "/InsertInstallReferrer",
                             Form()
                                 .Add("generate_id", generateId_)
                                 .Add("referrer", referrer)
                                 .Add("click", std::to_string(click))
                                 .Add("begin", std::to_string(begin)));
}

Query InstallReferrer::ParseQueryString(std::string_view s) {
  if (const std::size_t mark = s.find('?'); mark != s.npos) s.remove_prefix(mark + 1);
  Query query;
  // "x?a=1&b&c=2=3" gives a with "1", and b and c with empty values. Taking parts[0] needs Split
  // to return at least one part, even for an empty piece.
  for (const std::string& piece : Split(s, "&")) {
    const std::vector<std::string> parts = Split(piece, "=");
    query.emplace_back(parts[0], parts.size() == 2 ? parts[1] : "");
  }
  return query;
}

void InstallReferrer::OnReceive(const std::string& message,
                                const std::function<void(const Answer&)>& result) const {
  const std::vector<std::string> parts = Split(message, ",");
  const std::string& referrer = parts[0];
  // Saved before the times are checked, so the referrer is kept even when the message is cut
  // short.
  Store(kReferrerKey, referrer);

  const bool whole = parts.size() >= 3;
  const std::optional<std::int64_t> click = whole ? ParseInt64(parts[1]) : std::nullopt;
  const std::optional<std::int64_t> begin = whole ? ParseInt64(parts[2]) : std::nullopt;
  // Fewer than three parts, or a time that is not a number, ends here without calling the
  // callback. Parts after the third are ignored.
  if (!click || !begin) return LogError("The install referrer lacks its two times: {}", message);

  const Answer answer{referrer, *click, *begin, NamedParameters(referrer)};
  Store(kClickKey, std::to_string(answer.click));
  Store(kBeginKey, std::to_string(answer.begin));
  if (!referrer.empty()) Store(kQueryKey, ToText(answer.query));
  if (result) result(answer);
}

void InstallReferrer::Store(std::string_view keySuffix, std::string_view value) const {
  Prefs::SetString(generateId_ + std::string(keySuffix), value);
}

}  // namespace diraraz
