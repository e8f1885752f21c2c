// The cells of the stamp palette. They are made once and refilled for every page.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/owner.h"
#include "platform/ui/view.h"

namespace diraraz {

class StampSelectManager;
class StampScrollContent;

// One cell, which shows one stamp.
class StampScrollNode {
 public:
  StampScrollNode(const Owner& owner, ui::View view);

  // False, and the cell hidden, for an id without a picture.
  bool SetUp(StampScrollContent& stampScrollContent, int id);
  void Hide() const { view_.SetActive(false); }
  void Select() const;

  int Id() const { return id_; }
  const ui::View& View() const { return view_; }

 private:
  ui::View view_;
  StampScrollContent* stampScrollContent_ = nullptr;
  int id_ = 0;
};

class StampScrollContent : public Owner {
 public:
  // `view` holds the cells' parent, "content", and the template of a cell, "nodeTemplate".
  explicit StampScrollContent(ui::View view) : view_(std::move(view)) {}

  void NodeCreate(StampSelectManager& stampManager, const std::vector<int>& ids);
  void Select(int id) const;

  // Those shown, in order.
  std::vector<const StampScrollNode*> Shown() const;

 private:
  ui::View view_;
  StampSelectManager* stampManager_ = nullptr;
  std::vector<std::unique_ptr<StampScrollNode>> objectPool_;
};

}  // namespace diraraz
