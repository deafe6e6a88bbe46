#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "base/image.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "vision/template_library.h"

namespace brenvale::cli {

// What `capture` does: emulator discovery as a process's start runs it (find, size and probe the
// emulator window, choose the crop), then the fresh capture of the working image. Discovery's
// windows and messages are printed as lines of text.
class EmulatorCapture {
public:
    EmulatorCapture(platform::Platform& platform, runtime::Runtime& runtime,
                    vision::TemplateLibrary& library, std::ostream& log);
    ~EmulatorCapture();
    EmulatorCapture(const EmulatorCapture&) = delete;
    EmulatorCapture& operator=(const EmulatorCapture&) = delete;

    // Runs discovery (the first time) and captures; false when discovery or the capture stopped.
    bool capture();

    [[nodiscard]] const base::Image& workingImage() const;
    // "BlueStacks 5 "title" at (l,t)-(r,b)", "crop: x,y", for the log.
    [[nodiscard]] std::string describe() const;

private:
    struct Parts;
    std::unique_ptr<Parts> p_;
    bool discovered_ = false;
};

}  // namespace brenvale::cli
