#include "vision/ocr/tesseract_ocr_engine.h"

#include <omp.h>
#include <tesseract/baseapi.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "vision/ocr/keep_digits.h"

namespace brenvale::vision {

namespace fs = std::filesystem;

namespace {

bool containsDigit(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

bool hasLanguage(const fs::path& folder, std::string_view language) {
    std::error_code ec;
    return !folder.empty() &&
           fs::is_regular_file(folder / (std::string(language) + ".traineddata"), ec);
}

std::vector<fs::path> systemTessdataFolders() {
    std::vector<fs::path> versioned;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/usr/share/tesseract-ocr", ec)) {
        versioned.push_back(entry.path() / "tessdata");
    }
    // Newest version first ("5" before "4.00").
    std::sort(versioned.begin(), versioned.end(), std::greater<>());
    versioned.emplace_back("/usr/share/tessdata");
    versioned.emplace_back("/usr/local/share/tessdata");
    return versioned;
}

}  // namespace

std::optional<fs::path> findTesseractLanguageData(const fs::path& dataFolder,
                                                  std::string_view language) {
    std::vector<fs::path> candidates{dataFolder,
                                     dataFolder.empty() ? fs::path{} : dataFolder / "tessdata"};
    if (const char* prefix = std::getenv("TESSDATA_PREFIX"); prefix != nullptr && *prefix != 0) {
        candidates.emplace_back(prefix);
        candidates.emplace_back(fs::path(prefix) / "tessdata");
    }
    for (auto& folder : systemTessdataFolders()) candidates.push_back(std::move(folder));
    for (const auto& folder : candidates) {
        if (hasLanguage(folder, language)) return folder;
    }
    return std::nullopt;
}

struct TesseractOcrEngine::State {
    tesseract::TessBaseAPI api;
    OcrPreparation preparation;
};

TesseractOcrEngine::TesseractOcrEngine(std::unique_ptr<State> state) : state_(std::move(state)) {}

TesseractOcrEngine::~TesseractOcrEngine() {
    if (state_) state_->api.End();
}

base::Result<std::shared_ptr<OcrEngine>> TesseractOcrEngine::create(
    const TesseractOcrEngineOptions& options) {
    const auto folder = findTesseractLanguageData(options.dataFolder, options.language);
    if (!folder) {
        return base::Error{"The OCR language data \"" + options.language +
                           ".traineddata\" was found neither in " + options.dataFolder.string() +
                           " nor in the system's Tesseract data."};
    }

    auto state = std::make_unique<State>();
    state->preparation = options.preparation;
    // Dictionaries help words, not numbers; leaving them out also makes start-up quicker.
    std::vector<std::string> names{"load_system_dawg", "load_freq_dawg",    "load_punc_dawg",
                                   "load_number_dawg", "load_unambig_dawg", "load_bigram_dawg"};
    // The preparation already turns light digits dark; Tesseract's own second, inverted try
    // would only double the time of a poor read.
    names.emplace_back("tessedit_do_invert");
    std::vector<std::string> values(names.size(), "0");
    // Tesseract wants the folder with a trailing separator.
    const std::string dataPath = (*folder / "").string();
    if (state->api.Init(dataPath.c_str(), options.language.c_str(), tesseract::OEM_LSTM_ONLY,
                        nullptr, 0, &names, &values, false) != 0) {
        return base::Error{"The OCR engine could not start with the language data in " +
                           folder->string() + "."};
    }
    state->api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    if (options.preparation.digitWhitelist &&
        !state->api.SetVariable("tessedit_char_whitelist", "0123456789")) {
        return base::Error{"The OCR engine refused its digit list."};
    }
    return std::shared_ptr<OcrEngine>(std::make_shared<TesseractOcrEngine>(std::move(state)));
}

std::string TesseractOcrEngine::read(const GrayImage& picture) {
    tesseract::TessBaseAPI& api = state_->api;
    api.SetImage(picture.pixels.data(), picture.width, picture.height, 1, picture.width);
    // The real resolution is unknown; saying 300 keeps Tesseract from guessing (and warning).
    api.SetSourceResolution(300);
    std::unique_ptr<char[]> text(api.GetUTF8Text());
    api.Clear();
    if (!text) throw OcrError("The OCR engine could not read the picture.");
    return std::string(text.get());
}

std::string TesseractOcrEngine::recognise(const base::Image& image) {
    if (image.empty()) return {};
    // Tesseract's LSTM asks OpenMP for a team of threads per line; a team of one keeps a read on
    // this thread. The setting belongs to the calling thread, so it is made at every read.
    omp_set_max_active_levels(0);

    const OcrPreparation& preparation = state_->preparation;
    const GrayImage prepared = prepareForOcr(image, preparation);
    std::string text = read(prepared);
    if (preparation.retryDoubled && !containsDigit(text)) {
        // The line recogniser often drops a lone glyph (a "0" above all) that it reads without
        // fault beside a twin. Read the picture twice side by side and keep one half, when the
        // two halves agree.
        std::string twice;
        KeepDigits(read(sideBySide(prepared)), twice);
        const std::size_t half = twice.size() / 2;
        if (half > 0 && twice.size() % 2 == 0 && twice.compare(0, half, twice, half) == 0) {
            text = twice.substr(0, half);
        }
    }
    return text;
}

}  // namespace brenvale::vision
