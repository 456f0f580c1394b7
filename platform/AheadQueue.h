// SPDX-License-Identifier: GPL-3.0-or-later
// How copies written ahead of their turn pass between the walk and the
// copying threads (platform/PreparedCopies, platform/ReplacementsAhead): each
// item is queued, then one thread runs it, and it is done; the walk takes an
// item, or drops some, only once no thread works on them.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

enum class AheadState { Queued, Running, Done };

// The first item no thread has begun, now running; none when the queue is
// empty. The caller holds the queue's mutex.
template <typename Item>
Item* BeginNext(std::deque<Item*>& queue) {
  if (queue.empty()) return nullptr;
  Item* item = queue.front();
  queue.pop_front();
  item->state = AheadState::Running;
  return item;
}

// Takes the items that `drop` picks out of `items`, once no thread works on
// any of them: those not begun never will be. `lock` holds the mutex that
// guards the queue and the items' states; `done` is told when one finishes.
template <typename Item, typename Drop>
std::vector<std::unique_ptr<Item>> TakeOut(std::unique_lock<std::mutex>& lock,
                                           std::condition_variable& done, std::deque<Item*>& queue,
                                           std::vector<std::unique_ptr<Item>>& items, Drop drop) {
  std::erase_if(queue, [&](const Item* item) { return drop(*item); });
  for (const std::unique_ptr<Item>& item : items)
    if (item->state == AheadState::Queued && drop(*item)) item->state = AheadState::Done;
  done.wait(lock, [&] {
    return std::none_of(items.begin(), items.end(), [&](const std::unique_ptr<Item>& item) {
      return item->state == AheadState::Running && drop(*item);
    });
  });
  std::vector<std::unique_ptr<Item>> taken;
  for (std::unique_ptr<Item>& item : items)
    if (drop(*item)) taken.push_back(std::move(item));
  std::erase(items, nullptr);
  return taken;
}

}  // namespace platform
