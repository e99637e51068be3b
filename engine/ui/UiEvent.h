#pragma once
// A list of handlers fired together: a button's click, a slider's value change.
// Handlers added while firing run from the next Invoke on.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
  public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    [[nodiscard]] int GetListenerCount() const { return static_cast<int>(handlers_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot)
            if (h) h(args...);
    }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
