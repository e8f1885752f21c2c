/*
 * Fills one row of the records with a name and a value, and picks its frame colour from the row's
 * index.
 */
#include "records/records/record_node.h"

#include <iterator>

namespace diraraz {
namespace {

constexpr Color kFrames[] = {Color{0x282f5c}, Color{0x1f2550}};

}  // namespace

RecordNode::RecordNode(ui::View view)
    : view_(std::move(view)),
      frame_(view_.Child("frame")),
      mainName_(view_.Label("mainName")),
      countName_(view_.Label("countName")),
      frameList_(std::begin(kFrames), std::end(kFrames)) {}

void RecordNode::SetUp(int index, std::string_view name, std::string_view count) const {
  if (frame_ && !frameList_.empty()) {
    const auto size = static_cast<int>(frameList_.size());
    // Indices 0, 1, 2 give the first, second and first colour. Adding size keeps a negative index
    // in range: -1 becomes 1.
    frame_.Set("color", frameList_[static_cast<std::size_t>((index % size + size) % size)]);
  }
  mainName_.SetText(name);
  countName_.SetRichText(count);
}

}  // namespace diraraz
