/*
 * Fills a pool of cells with stamp ids and passes a tapped id on. A tap runs from the cell to its
 * content and from there to the manager's Stamp, through back pointers that each refill sets
 * again.
 */
#include "table/extras/stamps/stamp_scroll_content.h"

#include "economy/stamps/stamp_effect.h"
#include "table/extras/stamps/stamp_select_manager.h"

namespace diraraz {

// The click handler keeps this address, so a cell must not move; the pool holds it by pointer,
// which lets the vector grow.
StampScrollNode::StampScrollNode(const Owner& owner, ui::View view) : view_(std::move(view)) {
  ui::Button(view_).OnClick(owner, [this] { Select(); });
}

bool StampScrollNode::SetUp(StampScrollContent& stampScrollContent, int id) {
  stampScrollContent_ = &stampScrollContent;
  id_ = id;
  const bool shown = StampEffect::SetUp(view_.Child("stampParent"), id);
  view_.SetActive(shown);
  return shown;
}

void StampScrollNode::Select() const {
  if (stampScrollContent_) stampScrollContent_->Select(id_);
}

void StampScrollContent::NodeCreate(StampSelectManager& stampManager, const std::vector<int>& ids) {
  stampManager_ = &stampManager;
  for (const auto& node : objectPool_) node->Hide();
  size_t used = 0;
  for (const int id : ids) {
    if (used == objectPool_.size()) {
      const ui::View cell = view_.Template("nodeTemplate").Instantiate(view_.Child("content"));
      objectPool_.push_back(std::make_unique<StampScrollNode>(*this, cell));
    }
    // An id without a picture leaves the count alone, and the next id tries the same cell: of 5, 7
    // and 9 with no picture for 7, the first two cells show 5 and 9.
    if (objectPool_[used]->SetUp(*this, id)) ++used;
  }
}

void StampScrollContent::Select(int id) const {
  if (stampManager_) stampManager_->Stamp(id);
}

std::vector<const StampScrollNode*> StampScrollContent::Shown() const {
  std::vector<const StampScrollNode*> shown;
  for (const auto& node : objectPool_) {
    if (node->View().IsActive()) shown.push_back(node.get());
  }
  return shown;
}

}  // namespace diraraz
