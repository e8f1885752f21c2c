/*
 * Fills one row of the list from an announcement and folds its body in and out. `Initialize`
 * bounds each of the server's texts before it reaches a label, and both it and the click go
 * through `Open`, which keeps `isOpen_` and the view's property in step.
 */
#include "server/news/news_node.h"

#include <array>

#include "base/date_time.h"
#include "base/outside_text.h"
#include "server/news/news_json.h"

namespace diraraz {
namespace {

constexpr int kDateLimit = 20;

std::string_view TypeString(NewsType type) {
  constexpr std::array kLabels{"更新内容", "不具合",         "オンライン",
                               "シングル", "スコアアタック", "フレンド"};
  // The server's number may lie outside the table. A 6 is past the six labels, and a negative
  // number turns into a huge index, so both get the first label.
  const auto index = static_cast<std::size_t>(type);
  return index < kLabels.size() ? kLabels[index] : kLabels.front();
}

std::string_view TypeSkin(NewsType type) {
  if (type == NewsType::Update) return "news_update";
  if (type == NewsType::Defect) return "news_defect";
  return "news_other";
}

// A date that cannot be parsed is shown as it came, which is why the caller still cuts it to
// `kDateLimit`.
std::string GetDateString(const NewsDto& news) {
  const std::optional<DateTime> date = DateTime::Parse(news.insert_date);
  return date ? date->Format("yyyy/MM/dd") : news.insert_date;
}

}  // namespace

NewsNode::NewsNode(ui::View view) : view_(std::move(view)) {
  ui::Button(view_).OnClick(*this, [this] { Open(!isOpen_); });
}

void NewsNode::Initialize(const NewsDto& news) {
  view_.Label("titleText").SetRichText(BoundedRichText(news.title_jp, kNewsTitleLimit));
  view_.Label("innerText").SetRichText(BoundedRichText(news.text_jp, kNewsTextLimit));
  view_.Label("date").SetText(BoundedText(GetDateString(news), kDateLimit));
  const ui::Node typeIcon = view_.Child("typeIcon");
  typeIcon.Set("text", TypeString(news.type));
  typeIcon.Set("skin", TypeSkin(news.type));
  // A row may be filled again after it was unfolded, so each filling starts it folded.
  Open(false);
}

void NewsNode::Open(bool isOpen) {
  isOpen_ = isOpen;
  view_.Set("isOpen", isOpen);
}

}  // namespace diraraz
