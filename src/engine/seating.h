// The players of a round, walked and indexed in seat order. Changing seats moves no `Player`, so a
// reference to one stays good for the whole round.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/player.h"

namespace diraraz {

using PlayerIds = InlineList<int, kMaxPlayerCount, std::int8_t>;

class Seating {
 public:
  template <class P>
  class Iterator {
   public:
    using value_type = Player;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(P* byId, const std::int8_t* id) : byId_(byId), id_(id) {}
    P& operator*() const { return byId_[*id_]; }
    Iterator& operator++() { return ++id_, *this; }
    Iterator operator++(int) { return {byId_, id_++}; }
    bool operator==(const Iterator& other) const { return id_ == other.id_; }

   private:
    P* byId_ = nullptr;
    const std::int8_t* id_ = nullptr;
  };

  // Takes the next seat. Once all are seated, their ids must be 0 .. size() - 1.
  void Add(Player player) {
    seatOf_[player.playerId] = static_cast<std::int8_t>(order_.size());
    order_.push_back(player.playerId);
    byId_[order_.back()] = std::move(player);
  }

  int size() const { return order_.size(); }
  Iterator<Player> begin() { return {byId_.data(), order_.begin()}; }
  Iterator<Player> end() { return {byId_.data(), order_.end()}; }
  Iterator<const Player> begin() const { return {byId_.data(), order_.begin()}; }
  Iterator<const Player> end() const { return {byId_.data(), order_.end()}; }
  Player& operator[](int seat) { return byId_[order_[seat]]; }
  const Player& operator[](int seat) const { return byId_[order_[seat]]; }

  // In order of id, for what does not depend on the seats.
  std::span<const Player> ById() const { return {byId_.data(), static_cast<std::size_t>(size())}; }
  std::span<Player> ById() { return {byId_.data(), static_cast<std::size_t>(size())}; }

  // Null when nobody has that id.
  Player* Find(int playerId) { return Has(playerId) ? &byId_[playerId] : nullptr; }
  const Player* Find(int playerId) const { return Has(playerId) ? &byId_[playerId] : nullptr; }

  // The first in seat order who brought that job into the round, or null.
  Player* WithJob(Job job) { return Find(IdWithJob(job)); }
  const Player* WithJob(Job job) const { return Find(IdWithJob(job)); }

  // `Player::kUnseated` for nobody seated.
  int SeatOf(int playerId) const {
    return playerId >= 0 && playerId < kMaxPlayerCount ? seatOf_[playerId] : Player::kUnseated;
  }

  // The seat after `seat`, going round the table.
  int NextSeat(int seat, bool reverse) const {
    if (reverse) return seat == 0 ? size() - 1 : seat - 1;
    return seat == size() - 1 ? 0 : seat + 1;
  }

  // The ids in seat order.
  const PlayerIds& Order() const { return order_; }
  void SetOrder(const PlayerIds& order) {
    order_ = order;
    seatOf_ = kNobodySeated;
    for (int seat = 0; seat < order_.size(); ++seat) seatOf_[order_[seat]] = seat;
  }

  // The ids in ascending order of `key(player)`. Equal keys keep their seat order.
  template <class Key>
  PlayerIds OrderBy(Key key) const {
    PlayerIds order = order_;
    std::int8_t* ids = order.begin();
    for (int sorted = 1; sorted < size(); ++sorted) {
      for (int i = sorted; i > 0 && key(byId_[ids[i]]) < key(byId_[ids[i - 1]]); --i) {
        std::swap(ids[i], ids[i - 1]);
      }
    }
    return order;
  }

  bool operator==(const Seating&) const = default;

 private:
  // One comparison for both ends, since a negative id is a large one unsigned. Every lookup of a
  // player asks it.
  bool Has(int playerId) const {
    return static_cast<unsigned>(playerId) < static_cast<unsigned>(size());
  }

  int IdWithJob(Job job) const {
    for (const Player& player : *this) {
      if (player.job == job) return player.playerId;
    }
    return -1;
  }

  static constexpr auto kNobodySeated = [] {
    std::array<std::int8_t, kMaxPlayerCount> seats;
    seats.fill(Player::kUnseated);
    return seats;
  }();

  std::array<Player, kMaxPlayerCount> byId_;
  PlayerIds order_;
  // By id, the place in `order_`, which the turn asks for at every move.
  std::array<std::int8_t, kMaxPlayerCount> seatOf_ = kNobodySeated;
};

}  // namespace diraraz
