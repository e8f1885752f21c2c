/*
 * Raises the error with which `push_back` refuses an item beyond the capacity.
 */
#include "engine/inline_list.h"

#include <stdexcept>

namespace diraraz {

void ThrowListFull() { throw std::length_error("the list is full"); }

}  // namespace diraraz
