#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "vision/ocr/ocr_engine.h"
#include "vision/ocr/ocr_preparation.h"

namespace brenvale::vision {

struct TesseractOcrEngineOptions {
    // The program's data folder: its language data wins over the system's.
    std::filesystem::path dataFolder;
    std::string language = "eng";
    OcrPreparation preparation;
};

// The folder holding `<language>.traineddata`: the data folder itself, its tessdata/ folder,
// TESSDATA_PREFIX, then the system's Tesseract folders
// (/usr/share/tesseract-ocr/<version>/tessdata, newest first). Nothing when no folder has it.
[[nodiscard]] std::optional<std::filesystem::path> findTesseractLanguageData(
    const std::filesystem::path& dataFolder, std::string_view language);

// Tesseract's LSTM recogniser set to read one line (page segmentation "single line", which is what
// the readers' engine mode 7 asks for) of the digits 0-9 only. Each read runs on the calling
// thread alone, so it costs milliseconds and leaves the other cores to the emulator.
class TesseractOcrEngine final : public OcrEngine {
public:
    // The engine, or what stopped it from starting (no language data, a damaged data file).
    [[nodiscard]] static base::Result<std::shared_ptr<OcrEngine>> create(
        const TesseractOcrEngineOptions& options);

    ~TesseractOcrEngine() override;
    [[nodiscard]] std::string recognise(const base::Image& image) override;

    struct State;
    explicit TesseractOcrEngine(std::unique_ptr<State> state);

private:
    [[nodiscard]] std::string read(const GrayImage& picture);
    std::unique_ptr<State> state_;
};

}  // namespace brenvale::vision
