/*
 * Binds the four seats to the children of one `seats` view, all with the same host.
 */
#include "table/seats/seats.h"

namespace diraraz {

Seats::Seats(const ui::View& scene, SeatHost& host)
    : view_(scene.Child("seats")),
      user_(view_.Child("seat0"), scene.Child("seatDialogs"), host),
      right_(view_.Child("seat1"), host),
      opposite_(view_.Child("seat2"), host),
      left_(view_.Child("seat3"), host) {}

}  // namespace diraraz
