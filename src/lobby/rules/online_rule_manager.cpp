/*
 * Turns a list of rules into rows of text and shows them in a dialog. Open chooses the rules, from
 * the friend match, the room or the defaults; Show passes them through GetRuleData and fills one
 * pooled node per row. A tap comes back from the node to Select, which shows the help. GetRuleData
 * and Label need no dialog, so other views can use them.
 */
#include "lobby/rules/online_rule_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/outside_text.h"
#include "base/string_format.h"
#include "lobby/friend/friend_setting_manager.h"
#include "lobby/home/lobby_room.h"
#include "platform/ui/stage.h"
#include "session/lobby_state.h"

namespace diraraz {
namespace {

// The backgrounds that the rows take in turn.
constexpr int kFrameCount = 2;

// Both point into the entries of RulePackList. The rows and nodes carry these pointers on, so the
// entries must stay in place as long as they are in use.
struct Candidate {
  const RulePack* rulePack;
  const RuleData* ruleData;
};

bool IsMaster(const RuleData& ruleData) { return ruleData.name == kBatchOnOff; }

// A category whose master is in the list and off is left out. Without its master it counts as on.
bool IsSwitchedOff(const RulePack& pack, const std::vector<Rule>& list) {
  // Only the first entry of a category is looked at as its master.
  if (!pack.hasMaster || pack.ruleDataArray.empty() || !IsMaster(pack.ruleDataArray.front())) {
    return false;
  }
  const auto master = std::ranges::find(list, pack.ruleDataArray.front().ruleType, &Rule::type);
  return master != list.end() && master->value == Rule::kOff;
}

}  // namespace

OnlineRuleNode::OnlineRuleNode(ui::View view) : view_(std::move(view)) {
  ui::Button(view_).OnClick(*this, [this] { Select(); });
}

std::string OnlineRuleNode::Label(const RulePack& rulePack, const RuleData& ruleData) {
  return GetRuleLabel(rulePack, ruleData);
}

void OnlineRuleNode::SetUp(OnlineRuleManager& manager, const OnlineRuleRow& row) {
  manager_ = &manager;
  ruleData_ = row.ruleData;
  view_.Label("ruleName").SetText(Label(*row.rulePack, *row.ruleData));
  view_.Label("ruleInfo").SetText(row.valueString);
  view_.Set("frame", row.index % kFrameCount);
}

void OnlineRuleNode::Select() {
  if (manager_) manager_->Select(*this);
}

OnlineRuleManager::OnlineRuleManager(ui::View view)
    : dialog_(view.Child("dialog")),
      roomName_(view.Child("dialog").Label("title")),
      footer_(view.Label("footer")),
      scroll_(view.ScrollView("scroll")),
      objectPool_(view.Template("node"), view.Child("dialog").Child("content")),
      helpDialog_(view.Child("helpDialog")),
      helpTitle_(view.Child("helpDialog").Label("title")),
      helpInfo_(view.Label("helpInfo")),
      helpScroll_(view.ScrollView("helpScroll")),
      asideTitle_(view.Label("asideTitle")),
      asideText_(view.Label("asideText")),
      asideScroll_(view.ScrollView("asideScroll")) {
  dialog_.CloseOn("close");
  helpDialog_.CloseOn("helpClose");
}

// Takes the list by value because it is filtered and sorted here. The rows follow the order of the
// rule packs, not that of `list`.
std::vector<OnlineRuleRow> OnlineRuleManager::GetRuleData(std::vector<Rule> list) {
  std::erase_if(list, [](const Rule& rule) { return rule.type == RuleType::CPULevel; });

  std::vector<Candidate> candidates;
  for (const RulePack& pack : RulePackList()) {
    if (IsSwitchedOff(pack, list)) continue;
    for (const RuleData& data : pack.ruleDataArray) candidates.push_back({&pack, &data});
  }

  std::vector<RuleType> typeOrder;
  for (const Candidate& candidate : candidates) {
    if (std::ranges::find(typeOrder, candidate.ruleData->ruleType) == typeOrder.end()) {
      typeOrder.push_back(candidate.ruleData->ruleType);
    }
  }
  // A type without a candidate sorts first, and gives no row below.
  const auto position = [&typeOrder](const Rule& rule) -> std::ptrdiff_t {
    const auto found = std::ranges::find(typeOrder, rule.type);
    return found == typeOrder.end() ? -1 : found - typeOrder.begin();
  };
  // With packs in the order A, B, C, the list C, X, A becomes X, A, C, X being a type without a
  // candidate. The sort is stable, so rules of the same type keep their given order.
  std::ranges::stable_sort(list, {}, position);

  std::vector<OnlineRuleRow> rows;
  for (const Rule& rule : list) {
    const auto candidate = std::ranges::find(
        candidates, rule.type, [](const Candidate& c) { return c.ruleData->ruleType; });
    // A switched-off category added no candidates, so a type found only there drops out here; a
    // master gives no row either.
    if (candidate == candidates.end() || IsMaster(*candidate->ruleData)) continue;
    const RuleData::Data* option = candidate->ruleData->FindOption(rule.value);
    if (!option || option->name == なし) continue;
    // The index is the number of rows so far, not the place in `list`, so skipped rules leave no
    // gap in the alternating frames.
    rows.push_back(
        {candidate->rulePack, candidate->ruleData, option->name, static_cast<int>(rows.size())});
  }
  return rows;
}

void OnlineRuleManager::Open(RoomType roomType) {
  // Custom rules of a friend match win over the room, whatever `roomType` says.
  if (const std::optional<RuleSet>& custom = FriendSettingManager::CustamRule()) {
    return Show("フレンド対戦", "※フレンド対戦のカスタムルールです", *custom);
  }
  const std::optional<MstRoomDto> room = LobbyState::Get().GetNowRoom(roomType);
  if (!room) return LogWarning("There is no room to show the rules of");
  const std::string title = ShownText(room->name, kRoomNameLimit);
  const std::string footer = "※" + title + "の専用ルールです\nルールの変更はできません";
  // An empty text stands for the default rules, whereas a text that decodes to no rules is an
  // error.
  if (room->rule.empty()) return Show(title, footer, RuleSet::CreateDefaultRuleSet());
  std::optional<RuleSet> rules;
  try {
    rules = StringFormat::Deserialize<RuleSet>(room->rule);
  } catch (const DecodeError& error) {
    return LogError("The rules of the room cannot be read: {}", error.what());
  }
  // A set without rules is no set, whether its list is nil or empty.
  if (!rules || rules->rules.empty()) {
    return LogError("The rules of the room cannot be read: there are none");
  }
  Show(title, footer, *rules);
}

void OnlineRuleManager::OpenFromMatching() {
  const LobbyRoom* room = LobbyRoom::Get();
  const std::optional<RoomType> roomType = room ? room->GetRoomType() : std::nullopt;
  if (!roomType) return LogError("Room.Instance.roomType == null");
  Open(*roomType);
}

void OnlineRuleManager::Show(std::string_view title, std::string_view footer,
                             const RuleSet& rules) {
  roomName_.SetText(title);
  footer_.SetText(footer);
  objectPool_.Clear();
  const std::vector<OnlineRuleRow> rows = GetRuleData(rules.rules);
  for (const OnlineRuleRow& row : rows) objectPool_.GetObject().SetUp(*this, row);
  // The first rule's help shows without a tap. This comes after the nodes are set up, because
  // ShowAside marks the chosen one among them.
  if (!rows.empty()) ShowAside(*rows.front().ruleData);
  scroll_.ScrollToTop();
  dialog_.Open();
}

void OnlineRuleManager::Select(const OnlineRuleNode& node) {
  if (!node.Data()) return;
  helpTitle_.SetText(node.Data()->name);
  helpInfo_.SetRichText(node.Data()->help);
  helpScroll_.ScrollToTop();
  ShowAside(*node.Data());
  // In landscape just the aside shows the help; otherwise the dialog opens as well.
  if (!ui::Stage::Landscape()) helpDialog_.Open();
}

void OnlineRuleManager::ShowAside(const RuleData& ruleData) const {
  asideTitle_.SetText(ruleData.name);
  asideText_.SetRichText(ruleData.help);
  asideScroll_.ScrollToTop();
  // Chosen is decided by address, so `ruleData` must be the pack's own entry; an equal copy would
  // mark nothing.
  for (const OnlineRuleNode* node : objectPool_.ActiveObjeList())
    node->SetChosen(node->Data() == &ruleData);
}

}  // namespace diraraz
