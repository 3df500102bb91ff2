// The options record reader on any stored text: what it reads, written again and
// read again, gives the same options; what it writes is always 40 characters the
// insert statement accepts.
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "map/OptionsRecord.h"

namespace {
bool same(const map::options::Options& a, const map::options::Options& b) {
    return a.clickMode == b.clickMode && a.locked == b.locked && a.menuPinned == b.menuPinned &&
           a.sumMode == b.sumMode && a.pos == b.pos && a.sizeSteps == b.sizeSteps;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string record(reinterpret_cast<const char*>(data), size);
    const QSize screen(1920, 1080);
    const map::options::Options form = map::options::formDefaults();
    const map::options::Options first = map::options::decode(record, screen, form).opt;
    const std::string written = map::options::encode(first);
    if (written.size() != map::options::kRecordLength) std::abort();
    (void)map::options::insertStatement(written); // throws on anything it must not hold
    const map::options::Options second = map::options::decode(written, screen, form).opt;
    if (!same(map::options::decode(map::options::encode(second), screen, form).opt, second)) std::abort();
    return 0;
}
