// A reply of the game server is either refused or read into a record that can be written and read
// again unchanged. The first byte of an input chooses the kind of reply.
#include "base/record_codec.h"
#include "economy/coins/coin_json.h"
#include "economy/coins/video_json.h"
#include "fuzz/sample.h"
#include "fuzz/target.h"
#include "lobby/limit/limit_json.h"
#include "lobby/limit/limit_ranking_json.h"
#include "lobby/limit/limit_result_json.h"
#include "online/records/result_response.h"
#include "records/online/online_ranking_json.h"
#include "server/config/general_json.h"
#include "server/legal/legal_text_json.h"
#include "server/news/news_json.h"
#include "server/status/mst_manager_json.h"
#include "server/takeover/device_change_json.h"
#include "server/takeover/save_json.h"
#include "server/user_dto.h"
#include "services/ads/ad_json.h"
#include "session/records/online_json.h"
#include "session/stamps/stamp_json.h"

namespace diraraz::fuzz {
namespace {

// Refusal means a DecodeError on the first read alone. A different exception, or a DecodeError
// when the written bytes are read back, leaves this function and counts as a find. The check
// compares two written forms and not the input, which may encode the same record in another way.
template <class T>
void Read(std::string_view body) {
  std::optional<T> reply;
  try {
    reply = FromBytes<std::optional<T>>(body);
  } catch (const DecodeError&) {
    return;
  }
  const std::string written = ToBytes(reply);
  Require(ToBytes(FromBytes<std::optional<T>>(written)) == written, "a reply reads back the same");
}

struct Kind {
  std::string (*sample)();
  void (*read)(std::string_view body);
};

// Pairs the writer of a sample with the reader of the same type, so the two cannot drift apart.
template <class... Replies>
constexpr Kind kKindsOf[] = {{Sample<Replies>, Read<Replies>}...};

constexpr const auto& kKinds =
    kKindsOf<AdJson, CoinJson, DeviceChangeJson, GeneralJson, LegalTextJson, LimitJson,
             LimitRankingJson, LimitRankingOneJson, LimitResultJson, MstManagerJson, NewsJson,
             OnlineJson, OnlineRankingJson, RestoreJson, ResultResponse, SaveJson, StampJson,
             UserMpo, VideoJson>;

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  // The size before the push is the index of this kind, so the third seed starts with byte 2 and
  // Run hands it to the third reader.
  for (const Kind& kind : kKinds) seeds.push_back(static_cast<char>(seeds.size()) + kind.sample());
  return seeds;
}

void Run(std::string_view input) {
  // With 19 kinds, byte 20 wraps round to index 1, CoinJson. A lone byte is a valid input with an
  // empty body.
  kKinds[static_cast<unsigned char>(input.front()) % std::size(kKinds)].read(input.substr(1));
}

}  // namespace diraraz::fuzz
