#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/image.h"
#include "vision/ocr/ocr_engine.h"

namespace brenvale::testsupport {

// An OCR engine that answers with a scripted text and keeps every picture it was handed.
class ScriptedOcrEngine final : public vision::OcrEngine {
public:
    explicit ScriptedOcrEngine(std::string answer) : answer_(std::move(answer)) {}
    std::string recognise(const base::Image& image) override {
        seen.push_back(image);
        return answer_;
    }
    std::vector<base::Image> seen;

private:
    std::string answer_;
};

}  // namespace brenvale::testsupport
