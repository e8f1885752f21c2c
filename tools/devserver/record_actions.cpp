// The player's online record, which the hub counts as ranked games end.
#include "devserver/call.h"

namespace diraraz::devserver {

RecordJson GetOnlineRecord(Call& call) {
  RecordJson json;
  json.record = call.Player().onlineRecord.Text();
  return json;
}

}  // namespace diraraz::devserver
