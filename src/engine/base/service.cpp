/*
 * Holds the process's services in one list, in the order they were made. `Use` hands a new service
 * to `Adopt`, which also fills the caller's static slot, and `DestroyAll` clears that slot, so a
 * later `Use` makes a fresh service.
 */
#include "engine/base/service.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace engine::Services {
namespace {

struct Entry {
  std::unique_ptr<Service> service;
  Service** slot;
};
std::vector<Entry> g_entries;

constexpr std::chrono::microseconds kSettlePause{200};

}  // namespace

void Adopt(std::unique_ptr<Service> service, Service** slot) {
  *slot = service.get();
  g_entries.push_back({std::move(service), slot});
}

// An index survives the list growing, which an iterator would not, and a service made on the way
// is polled in the same pass.
void PollAll() {
  // Polling may make further services.
  for (size_t i = 0; i < g_entries.size(); ++i) g_entries[i].service->Poll();
}

void Settle(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const auto busy = [] {
    return std::ranges::any_of(g_entries, [](const Entry& entry) { return entry.service->Busy(); });
  };
  while (busy() && std::chrono::steady_clock::now() < deadline) {
    // This loop holds iterators into the list, so `Pump` must not make a service.
    for (const Entry& entry : g_entries) entry.service->Pump();
    if (busy()) std::this_thread::sleep_for(kSettlePause);
  }
}

void DestroyAll() {
  while (!g_entries.empty()) {
    // The entry leaves the list first, so a service made by the destructor is appended behind the
    // older ones and destroyed by the next turn.
    Entry last = std::move(g_entries.back());
    g_entries.pop_back();
    last.service.reset();
    *last.slot = nullptr;
  }
}

}  // namespace engine::Services
