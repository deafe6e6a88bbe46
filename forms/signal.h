#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace brenvale::forms {

// A change notification: handlers run in the order they were connected.
template <typename... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    void connect(Handler h) { handlers_.push_back(std::move(h)); }
    void disconnectAll() { handlers_.clear(); }
    void emit(Args... args) const {
        // Copy so that a handler may connect more handlers without invalidating the loop.
        const auto handlers = handlers_;
        for (const auto& h : handlers) h(args...);
    }
    [[nodiscard]] std::size_t size() const { return handlers_.size(); }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace brenvale::forms
