// Our similarity and HSV count beside the equivalent OpenCV calls, measured in the same run.
// Prints our time / OpenCV time for each pair at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <string>
#include <vector>

#include "base/image.h"
#include "vision/bar_probe.h"
#include "vision/hsv.h"
#include "vision/pixel_count.h"
#include "vision/similarity.h"

namespace {

using brenvale::base::Image;
using brenvale::base::Region;
using brenvale::base::Rgb;

std::uint8_t clampByte(int v) {
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Something like a game screen: smooth gradients, flat panels and buttons, a little noise.
Image screenLike() {
    Image img(1280, 720);
    std::mt19937 gen(42);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            int r = 20 + y / 6;
            int g = 60 + x / 8;
            int b = 140 + (x + y) / 20;
            if ((x / 90 + y / 60) % 5 == 0) r = 230, g = 40, b = 30;     // red buttons
            if ((x / 120 + y / 45) % 7 == 3) r = 235, g = 235, b = 235;  // light panels
            img.setPixel(
                x, y,
                {clampByte(r + noise(gen)), clampByte(g + noise(gen)), clampByte(b + noise(gen))});
        }
    }
    return img;
}

Image randomPixels(int w, int h, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, {clampByte(byte(gen)), clampByte(byte(gen)), clampByte(byte(gen))});
    return img;
}

// The image's pixels as an OpenCV matrix, channels in the image's own r, g, b order (no copy).
cv::Mat asMat(const Image& img) {
    return cv::Mat(img.height(), img.width(), CV_8UC3,
                   const_cast<Rgb*>(img.pixels().data()));  // NOLINT: read-only use
}

// Gray = (21 r + 71 g + 8 b) div 100 through OpenCV: rounding (x - 49.5) / 100 is the integer
// division for every x the weights can make.
void cvGray(const cv::Mat& rgb, cv::Mat& gray) {
    cv::transform(rgb, gray, cv::Matx14f(0.21f, 0.71f, 0.08f, -0.495f));
}

const Region kCountRegion{300, 400, 1057, 580};  // 757 x 180
const brenvale::vision::HsvBox kBox{0, 10, 60, 100, 60, 100};
// OpenCV's 8-bit HSV units: H 0..179, S and V 0..255.
const cv::Scalar kCvLow(0, 155, 155);
const cv::Scalar kCvHigh(5, 255, 255);

struct Inputs {
    Image tmpl = randomPixels(20, 20, 1);
    Image cut = randomPixels(20, 20, 2);
    Image screen = screenLike();
    Image noise = randomPixels(1280, 720, 3);
};
const Inputs& inputs() {
    static const Inputs in;
    return in;
}

void BM_Similarity_Ours(benchmark::State& state) {
    const Inputs& in = inputs();
    for (auto _ : state) benchmark::DoNotOptimize(brenvale::vision::similarity(in.tmpl, in.cut));
}

// The same work: both pictures to gray, absolute difference, mean.
void BM_Similarity_OpenCV(benchmark::State& state) {
    const Inputs& in = inputs();
    const cv::Mat t = asMat(in.tmpl);
    const cv::Mat c = asMat(in.cut);
    cv::Mat gt, gc, diff;
    for (auto _ : state) {
        cvGray(t, gt);
        cvGray(c, gc);
        cv::absdiff(gt, gc, diff);
        benchmark::DoNotOptimize(1.0 - cv::mean(diff)[0] / 255.0);
    }
}

// OpenCV handed the gray pictures ready-made: only absdiff and mean are timed.
void BM_Similarity_OpenCVGrayReady(benchmark::State& state) {
    const Inputs& in = inputs();
    cv::Mat gt, gc, diff;
    cvGray(asMat(in.tmpl), gt);
    cvGray(asMat(in.cut), gc);
    for (auto _ : state) {
        cv::absdiff(gt, gc, diff);
        benchmark::DoNotOptimize(1.0 - cv::mean(diff)[0] / 255.0);
    }
}

void countOurs(benchmark::State& state, const Image& img) {
    for (auto _ : state)
        benchmark::DoNotOptimize(brenvale::vision::countHsv(img, kCountRegion, kBox));
}

void countOpenCV(benchmark::State& state, const Image& img) {
    const cv::Mat roi = asMat(img)(
        cv::Rect(kCountRegion.x, kCountRegion.y, kCountRegion.width(), kCountRegion.height()));
    cv::Mat hsv, mask;
    for (auto _ : state) {
        cv::cvtColor(roi, hsv, cv::COLOR_RGB2HSV);
        cv::inRange(hsv, kCvLow, kCvHigh, mask);
        benchmark::DoNotOptimize(cv::countNonZero(mask));
    }
}

void BM_Count_Ours_Screen(benchmark::State& s) {
    countOurs(s, inputs().screen);
}
void BM_Count_OpenCV_Screen(benchmark::State& s) {
    countOpenCV(s, inputs().screen);
}
void BM_Count_Ours_Noise(benchmark::State& s) {
    countOurs(s, inputs().noise);
}
void BM_Count_OpenCV_Noise(benchmark::State& s) {
    countOpenCV(s, inputs().noise);
}

// The Boss Hunt fight probes the bar row every few milliseconds of its fight: the probe as
// written, and the same scan converting every pixel fully, as it did before.
void BM_BarProbe(benchmark::State& state) {
    const Image& screen = inputs().screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            brenvale::vision::probeBar(screen, brenvale::vision::kBossHuntBar));
}
void BM_BarProbe_FullConversion(benchmark::State& state) {
    using namespace brenvale::vision;
    const Image& screen = inputs().screen;
    for (auto _ : state) {
        int count = 0;
        for (int x = kBossHuntBar.firstColumn; x <= kBossHuntBar.lastColumn; ++x)
            count += kBarPixel.contains(lookupHsv(screen.pixel(x, kBossHuntBar.scanRow))) ? 1 : 0;
        benchmark::DoNotOptimize(count);
    }
}

BENCHMARK(BM_BarProbe);
BENCHMARK(BM_BarProbe_FullConversion);
BENCHMARK(BM_Similarity_Ours);
BENCHMARK(BM_Similarity_OpenCV);
BENCHMARK(BM_Similarity_OpenCVGrayReady);
BENCHMARK(BM_Count_Ours_Screen);
BENCHMARK(BM_Count_OpenCV_Screen);
BENCHMARK(BM_Count_Ours_Noise);
BENCHMARK(BM_Count_OpenCV_Noise);

// Keeps each run's CPU time so the ratios can be printed after the table. CPU time, because the
// build machines are shared and wall time includes waiting for a core.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

void printRatio(const RatioReporter& rep, const std::string& ours, const std::string& theirs) {
    const auto a = rep.times.find(ours);
    const auto b = rep.times.find(theirs);
    if (a == rep.times.end() || b == rep.times.end() || b->second <= 0) return;
    std::printf("%-28s / %-32s = %.2f\n", ours.c_str(), theirs.c_str(), a->second / b->second);
}

// The OpenCV gray conversion must give our gray values, or the comparison is not like for like.
bool grayAgrees() {
    const Image& img = inputs().noise;
    cv::Mat gray;
    cvGray(asMat(img), gray);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (gray.at<std::uint8_t>(y, x) != brenvale::vision::grayOf(img.pixel(x, y)))
                return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    cv::setNumThreads(1);  // ours runs on one thread; so does the yardstick
    if (!grayAgrees()) {
        std::fprintf(stderr, "OpenCV gray differs from ours; the comparison would be unfair\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nour CPU time / OpenCV CPU time:\n");
    printRatio(reporter, "BM_Similarity_Ours", "BM_Similarity_OpenCV");
    printRatio(reporter, "BM_Similarity_Ours", "BM_Similarity_OpenCVGrayReady");
    printRatio(reporter, "BM_Count_Ours_Screen", "BM_Count_OpenCV_Screen");
    printRatio(reporter, "BM_Count_Ours_Noise", "BM_Count_OpenCV_Noise");
    benchmark::Shutdown();
    return 0;
}
