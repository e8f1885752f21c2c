#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The server may name other numbers too.
enum class NewsType { Update, Defect, Online, Single, ScoreAttack, Friend };

// One announcement. Its title and body are rich text.
struct NewsDto {
  int id = 0;  // A higher one is newer.
  NewsType type = NewsType::Update;
  std::string title_jp;
  std::string text_jp;
  std::string insert_date;
  // The versions of the app that it is meant for. A bound may be empty.
  std::string min_app_ver;
  std::string max_app_ver;

  static void Fields(auto& self, auto&& visit) {
    visit(self.id, self.type, self.title_jp, self.text_jp, self.insert_date, self.min_app_ver,
          self.max_app_ver);
  }
};

struct NewsJson : MessagePackObjectBase {
  std::vector<NewsDto> newsDtoList;

  static void Fields(auto& self, auto&& visit) { visit(self.error, SkipNil(self.newsDtoList)); }
};

}  // namespace diraraz
