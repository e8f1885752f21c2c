// What a record needs in order to declare its wire form. A record is a MessagePack array of its
// keyed fields, which it lists once, in key order, for both directions:
//
//   struct NewsJson : MessagePackObjectBase {
//     int count = 0;
//     std::vector<NewsDto> rows;
//
//     static void Fields(auto& self, auto&& visit) {
//       MessagePackObjectBase::Fields(self, visit);
//       visit(self.count, kUnusedKey, SkipNil(self.rows));
//     }
//   };
//
// A record with plain fields needs no include at all. A type with a wire form of its own declares
//
//     void WriteTo(RecordWriter& writer) const;
//     void ReadFrom(RecordReader& reader);
//
// instead. The encoding itself is in record_codec.h, which only source files include.
#pragma once

#include <stdexcept>

namespace diraraz {

class RecordReader;
class RecordWriter;

// Outside data is malformed, of the wrong type or beyond a limit.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A position that has no field: written as nil, and read past whatever it holds.
struct UnusedKey {};
inline constexpr UnusedKey kUnusedKey;

// Marks a list whose nil elements are left out when it is read.
template <class List>
struct SkipNil {
  explicit SkipNil(List& marked) : field(marked) {}
  List& field;
};

// Marks a list whose nil elements, and the elements that do not read, are left out when it is
// read. For lists of independent rows from outside, where one bad row should not cost the others.
template <class List>
struct SkipUnreadable {
  explicit SkipUnreadable(List& marked) : field(marked) {}
  List& field;
};

// Marks a field that reads nil as its type's default, where nil would otherwise be an error.
template <class T>
struct NilAsDefault {
  explicit NilAsDefault(T& marked) : field(marked) {}
  T& field;
};

}  // namespace diraraz
