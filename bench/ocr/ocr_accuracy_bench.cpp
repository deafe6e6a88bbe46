// Accuracy and speed of the OCR reading pattern on numbers drawn with DejaVu in the game's colour
// schemes. Every sample goes through the whole pattern (cut-out, saturation change, clean copy,
// recognition, digits kept, integer) exactly as a reader runs it.
//
//   ocr_accuracy_bench [--count N] [--seed S] [--data-folder DIR] [--show-failures N]
//   and, to weigh the engine's preparation steps one by one:
//                      [--ink-height H (0: fixed scale)] [--scale K] [--target-height H]
//                      [--border B] [--no-stretch] [--no-invert] [--no-binarize]
//                      [--no-whitelist] [--no-retry]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "vision/ocr/ocr_reading.h"
#include "vision/ocr/tesseract_ocr_engine.h"
#include "vision/ocr/text_render.h"

namespace {

using namespace brenvale::vision;
using brenvale::base::Image;
using brenvale::base::Region;
using brenvale::base::Rgb;

struct Scheme {
    const char* name;
    Rgb ink;
    Rgb background;
    int saturationChange;
};

// The colour schemes of the regions the readers use: light digits on the dark blue and teal
// panels, dark digits on light cards, yellow digits on the brown wooden boards.
const Scheme kSchemes[] = {
    {"white on dark blue", {250, 250, 250}, {22, 46, 94}, -150},
    {"light on teal", {228, 250, 244}, {14, 108, 118}, -50},
    {"dark on light", {38, 40, 52}, {226, 230, 236}, -150},
    {"yellow on brown", {255, 214, 58}, {98, 60, 30}, -50},
};

struct Tally {
    int reads = 0;
    int exact = 0;
};

int argInt(int argc, char** argv, std::string_view name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name) return std::atoi(argv[i + 1]);
    }
    return fallback;
}

bool argFlag(int argc, char** argv, std::string_view name) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == name) return true;
    }
    return false;
}

std::string argText(int argc, char** argv, std::string_view name) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name) return argv[i + 1];
    }
    return {};
}

std::string randomNumber(std::mt19937& random) {
    std::uniform_int_distribution<int> length(1, 7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> leading(1, 9);
    const int n = length(random);
    std::string text(1, static_cast<char>('0' + (n == 1 ? digit(random) : leading(random))));
    for (int i = 1; i < n; ++i) text.push_back(static_cast<char>('0' + digit(random)));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argInt(argc, argv, "--count", 2400);
    const auto seed = static_cast<std::uint32_t>(argInt(argc, argv, "--seed", 20240611));
    const int showFailures = argInt(argc, argv, "--show-failures", 15);

    TesseractOcrEngineOptions options;
    options.dataFolder = argText(argc, argv, "--data-folder");
    options.preparation.scale = argInt(argc, argv, "--scale", options.preparation.scale);
    options.preparation.border = argInt(argc, argv, "--border", options.preparation.border);
    options.preparation.targetHeight =
        argInt(argc, argv, "--target-height", options.preparation.targetHeight);
    options.preparation.retryDoubled = !argFlag(argc, argv, "--no-retry");
    if (argFlag(argc, argv, "--no-whitelist")) options.preparation.digitWhitelist = false;
    if (argFlag(argc, argv, "--no-binarize")) options.preparation.binarize = false;
    options.preparation.inkHeight =
        argInt(argc, argv, "--ink-height", options.preparation.inkHeight);
    options.preparation.stretchContrast = !argFlag(argc, argv, "--no-stretch");
    options.preparation.darkTextOnLight = !argFlag(argc, argv, "--no-invert");

    auto engine = TesseractOcrEngine::create(options);
    if (!engine) {
        std::fprintf(stderr, "%s\n", engine.error().message.c_str());
        return 1;
    }
    auto sans = TextRenderer::open(FontFace::Sans);
    auto bold = TextRenderer::open(FontFace::SansBold);
    if (!sans || !bold) {
        std::fprintf(stderr, "%s\n", (!sans ? sans : bold).error().message.c_str());
        return 1;
    }

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> sizes(14, 32);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    std::uniform_int_distribution<int> noise(0, 8);
    std::uniform_int_distribution<int> padding(1, 4);
    std::uniform_int_distribution<int> place(0, 40);

    Tally total;
    std::map<std::string, Tally> byScheme;
    std::map<int, Tally> byLength;
    std::map<int, Tally> bySize;
    std::chrono::nanoseconds readTime{};
    int shown = 0;

    for (int i = 0; i < count; ++i) {
        const Scheme& scheme = kSchemes[i % std::size(kSchemes)];
        const bool useBold = (i / std::size(kSchemes)) % 2 == 1;
        // One sample in twenty is a lone "0", the classic weak spot of single-line OCR.
        const std::string text = i % 20 == 7 ? std::string("0") : randomNumber(random);
        NumberPicture picture{text,
                              sizes(random),
                              scheme.ink,
                              scheme.background,
                              padding(random),
                              fraction(random),
                              fraction(random),
                              noise(random),
                              static_cast<std::uint32_t>(random())};
        const Image number = renderNumber(useBold ? bold.value() : sans.value(), picture);

        // Place it in a working image of the same background, as a capture would show it.
        Image working(number.width() + 80, number.height() + 60, scheme.background);
        const int x0 = place(random), y0 = place(random) / 2;
        for (int y = 0; y < number.height(); ++y) {
            for (int x = 0; x < number.width(); ++x)
                working.setPixel(x0 + x, y0 + y, number.pixel(x, y));
        }
        const Region region{x0, y0, x0 + number.width(), y0 + number.height()};

        const auto start = std::chrono::steady_clock::now();
        const DigitReading reading =
            readNumberByOcr(engine->get(), working, region, scheme.saturationChange);
        readTime += std::chrono::steady_clock::now() - start;

        const bool exact = reading.digits == text;
        for (Tally* t : {&total, &byScheme[scheme.name], &byLength[static_cast<int>(text.size())],
                         &bySize[picture.pixelSize / 5 * 5]}) {
            ++t->reads;
            t->exact += exact ? 1 : 0;
        }
        if (!exact && shown < showFailures) {
            ++shown;
            std::printf("miss: \"%s\" read \"%s\" (%s, %s, %d px, noise %d)\n", text.c_str(),
                        reading.digits.c_str(), scheme.name, useBold ? "bold" : "regular",
                        picture.pixelSize, picture.noise);
        }
    }

    auto percent = [](const Tally& t) { return t.reads ? 100.0 * t.exact / t.reads : 0.0; };
    const OcrPreparation& p = options.preparation;
    std::printf(
        "\npreparation: ink height %d (else scale %d, target height %d), border %d, "
        "stretch %s, invert %s, binarize %s, whitelist %s, doubled retry %s\n",
        p.inkHeight, p.scale, p.targetHeight, p.border, p.stretchContrast ? "on" : "off",
        p.darkTextOnLight ? "on" : "off", p.binarize ? "on" : "off",
        p.digitWhitelist ? "on" : "off", p.retryDoubled ? "on" : "off");
    for (const auto& [name, t] : byScheme)
        std::printf("  %-20s %6.2f %% of %d\n", name.c_str(), percent(t), t.reads);
    for (const auto& [length, t] : byLength)
        std::printf("  %d digit(s)           %6.2f %% of %d\n", length, percent(t), t.reads);
    for (const auto& [size, t] : bySize)
        std::printf("  %2d-%2d px             %6.2f %% of %d\n", size, size + 4, percent(t),
                    t.reads);
    const double ms = std::chrono::duration<double, std::milli>(readTime).count() / total.reads;
    std::printf("exact: %d of %d = %.2f %%   time: %.2f ms per read\n", total.exact, total.reads,
                percent(total), ms);
    return 0;
}
