#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/image.h"
#include "runtime/runtime.h"
#include "vision/capture_source.h"
#include "vision/template_slots.h"

namespace brenvale::vision::testing {

// A picture filled with one colour.
inline base::Image filled(int w, int h, base::Rgb c) {
    return base::Image(w, h, c);
}

// Slots by name; a name never bound has no image object.
class FakeSlots : public TemplateSlots {
public:
    [[nodiscard]] const base::Image* slot(std::string_view name) const override {
        const auto it = slots.find(std::string{name});
        return it == slots.end() ? nullptr : &it->second;
    }
    std::map<std::string, base::Image, std::less<>> slots;
};

// The emulator window as an image; counts full captures and quick grabs.
class FakeCapture : public CaptureSource {
public:
    explicit FakeCapture(base::Image& working) : working_(working) {}
    void ResimYakala() override {
        ++captures;
        working_ = placeCapture(window, offsets);
    }
    base::Image grabWindowRect(base::Region windowRect) override {
        grabs.push_back(windowRect);
        return copyWindowRect(window, windowRect);
    }
    [[nodiscard]] CropOffsets crop() const override { return offsets; }

    base::Image window;
    CropOffsets offsets;
    int captures = 0;
    std::vector<base::Region> grabs;

private:
    base::Image& working_;
};

// Time stands still; counts how often pending events were run.
class FakeRuntime : public runtime::Runtime {
public:
    [[nodiscard]] runtime::Instant now() const override { return {}; }
    runtime::EventId schedule(runtime::Instant, std::function<void()> action) override {
        queued.push_back(std::move(action));
        return queued.size();
    }
    void cancel(runtime::EventId) override {}
    bool waitForEvents(runtime::Duration) override { return !queued.empty(); }
    void runPending() override {
        ++pumps;
        auto due = std::move(queued);
        queued.clear();
        for (auto& a : due) a();
    }
    std::vector<std::function<void()>> queued;
    int pumps = 0;
};

}  // namespace brenvale::vision::testing
