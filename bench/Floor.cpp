/*
 * Times 31 fills of an RGB32 picture of the given size, after one untimed fill, and returns the
 * median run in seconds.
 */
#include "Floor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace benchsupport {

double floorSeconds(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    writeEveryPixel(img, kFloorColour);
    std::array<double, 31> runs{};
    for (double& run : runs) {
        const auto start = std::chrono::steady_clock::now();
        writeEveryPixel(img, kFloorColour);
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
        run = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // nth_element puts the 16th smallest of the 31 runs at index 15, which is the median, without
    // sorting the others.
    const auto middle = runs.begin() + runs.size() / 2;
    std::nth_element(runs.begin(), middle, runs.end());
    return *middle;
}

} // namespace benchsupport
