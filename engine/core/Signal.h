#pragma once
// A typed report with any number of listeners: how a module tells others what
// it did without knowing them. Raising works on a snapshot, so a listener may
// add or remove listeners (itself too) while the report is being delivered.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for remove(). Listeners that die before the signal must remove themselves.
    int add(Handler handler) {
        const int id = nextId_++;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { handlers_.clear(); }
    [[nodiscard]] std::size_t size() const { return handlers_.size(); }

    void raise(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot)
            if (contains(e.id)) (*e.handler)(args...);
    }

  private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    [[nodiscard]] bool contains(int id) const {
        for (const Entry& e : handlers_)
            if (e.id == id) return true;
        return false;
    }

    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
