// The events that the attribution account knows. The names are the account's, gaps and all; the
// tokens are made up, since the service is a local stand-in.

#include "services/analytics/adjust_event_controller.h"

namespace diraraz::AdjustEventController {
namespace {

// SendEvent finds a name by its exact text, so an entry must match what the controller builds: a
// series, an underscore and a threshold, or rank_ and a grade. The win2_online series has no
// entries for 20, 40 and 70. At a count of 25 the controller asks for win2_online_20, finds no
// token and returns; the next event of that series goes out at 30. In the same way grade 1 asks
// for rank_1, which has no entry, so the grades reported run from rank_2 to rank_27.
constexpr EventToken kTokens[] = {
    {"app_open", "kqrgj3"},         {"first_open", "cdgk6w"},      {"play_online_1", "jr1btv"},
    {"play_online_5", "trvzj9"},    {"play_online_10", "7rdvk5"},  {"play_online_50", "b3mwsv"},
    {"play_online_80", "9r4f2m"},   {"play_online_100", "f7dr07"}, {"play_online_150", "rf2cpk"},
    {"play_online_200", "3dv91w"},  {"play_online_250", "9jz6g0"}, {"play_online_300", "dxcv3j"},
    {"play_online_400", "g8zt4z"},  {"play_online_500", "9tnxq8"}, {"play_online_600", "9sgh50"},
    {"play_online_700", "fx3p3q"},  {"play_online_800", "17vw0j"}, {"play_online_900", "ngqwnw"},
    {"play_online_1000", "2d698w"}, {"play_single_1", "3xkqkb"},   {"play_single_5", "npkmcs"},
    {"play_single_10", "mrn739"},   {"play_single_50", "sh2rfh"},  {"play_single_80", "28bj5h"},
    {"play_single_100", "nfb65r"},  {"play_single_150", "p7hzs9"}, {"play_single_200", "kgszts"},
    {"play_single_250", "sdzdn3"},  {"play_single_300", "fcd2f5"}, {"play_single_400", "wwqg6w"},
    {"play_single_500", "v3g0dj"},  {"play_single_600", "bgpr2z"}, {"play_single_700", "f4nqpq"},
    {"play_single_800", "b17vjc"},  {"play_single_900", "90c985"}, {"play_single_1000", "67zhhp"},
    {"win_online_1", "stfdj0"},     {"win_online_5", "kv6v6g"},    {"win_online_10", "rffz4t"},
    {"win_online_20", "1g4tw4"},    {"win_online_30", "d3vzr7"},   {"win_online_40", "qtkcjc"},
    {"win_online_50", "tffj4b"},    {"win_online_70", "300b1q"},   {"win_online_100", "7swd45"},
    {"win_online_150", "0w73zj"},   {"win_online_200", "wkpwr4"},  {"win_online_250", "w1jbn0"},
    {"win_online_300", "nd4prk"},   {"win_online_350", "1ndxs4"},  {"win_online_500", "q648pw"},
    {"win_online_600", "n17q69"},   {"win_online_700", "n18fjv"},  {"win_online_800", "qrz8nj"},
    {"win_online_900", "nr0r72"},   {"win_online_1000", "w34q72"}, {"win2_online_1", "0zq2sj"},
    {"win2_online_5", "v7ww7d"},    {"win2_online_10", "mhdv48"},  {"win2_online_30", "ms5f07"},
    {"win2_online_50", "7mnm67"},   {"win2_online_80", "wmm91s"},  {"win2_online_100", "kqkk6w"},
    {"win2_online_150", "4tkk76"},  {"win2_online_200", "0w7jqv"}, {"win2_online_250", "5f6frd"},
    {"win2_online_300", "1h5zsc"},  {"win2_online_350", "6gb0j2"}, {"win2_online_400", "mdftt8"},
    {"win2_online_450", "29nzdg"},  {"win2_online_500", "0q81dp"}, {"win2_online_600", "6c7d8g"},
    {"win2_online_700", "16q7d7"},  {"win2_online_800", "k4c06p"}, {"win2_online_900", "kn4qpd"},
    {"win2_online_1000", "w9f40q"}, {"rank_2", "shhm9r"},          {"rank_3", "gs46df"},
    {"rank_4", "xkdnhp"},           {"rank_5", "4jfccx"},          {"rank_6", "64h7hx"},
    {"rank_7", "1pn9k4"},           {"rank_8", "wvfz3d"},          {"rank_9", "g4gkpj"},
    {"rank_10", "shhg5t"},          {"rank_11", "c39tz2"},         {"rank_12", "0ns7sz"},
    {"rank_13", "294q3z"},          {"rank_14", "3v8q48"},         {"rank_15", "5whnm2"},
    {"rank_16", "v7g77m"},          {"rank_17", "v1wx6w"},         {"rank_18", "n6jzwr"},
    {"rank_19", "5g7v1v"},          {"rank_20", "fnrcc8"},         {"rank_21", "qwnqr3"},
    {"rank_22", "b0g73b"},          {"rank_23", "d7htzg"},         {"rank_24", "57sz1z"},
    {"rank_25", "9fqwc0"},          {"rank_26", "31qqfp"},         {"rank_27", "1fv7h1"}};

}  // namespace

// The span views a constant array that lives as long as the program, so a caller may keep the
// span, its iterators and the texts inside it. SendEvent depends on this: it calls the function
// once to search and again for the end, and comparing the two iterators works because both calls
// view the same array. A table built anew for each call would break that. If a name stood twice,
// the search would stop at the first entry.
std::span<const EventToken> Tokens() { return kTokens; }

}  // namespace diraraz::AdjustEventController
