#pragma once
// An event of the consent package: listeners added and removed by id, raised
// on a snapshot so a listener may change the list while it runs.
#include <functional>
#include <utility>
#include <vector>

namespace KV {

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        const int id = nextId_++;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    [[nodiscard]] std::size_t Count() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot)
            if (Contains(id)) handler(args...);
    }

  private:
    [[nodiscard]] bool Contains(int id) const {
        for (const auto& entry : handlers_)
            if (entry.first == id) return true;
        return false;
    }

    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace KV
