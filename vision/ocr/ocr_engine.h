#pragma once

#include <stdexcept>
#include <string>

#include "base/image.h"

namespace brenvale::vision {

// Raised when a number cannot be read at all: no engine, or the engine failed on the picture.
// It ends the running process with the default error box, like any other error.
class OcrError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one short line of digits from a small picture. The readers rely only on the returned text
// holding the number's digits in reading order; anything else in it is dropped by KeepDigits.
// One engine is created at start-up and shared by every reader (never two reads at once).
class OcrEngine {
public:
    virtual ~OcrEngine() = default;
    OcrEngine() = default;
    OcrEngine(const OcrEngine&) = delete;
    OcrEngine& operator=(const OcrEngine&) = delete;

    // The text recognised in the whole picture. Throws OcrError when the engine cannot read it.
    [[nodiscard]] virtual std::string recognise(const base::Image& image) = 0;
};

}  // namespace brenvale::vision
