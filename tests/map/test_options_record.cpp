// The options record: writing, reading on a given screen, and the statements.
#include "map/OptionsRecord.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using map::options::Options;

// GoogleTest looks for a PrintTo overload for a value's type when it reports a failure, so failing
// position comparisons, including whole arrays of positions, print points as (x, y) rather than as
// raw bytes.
void PrintTo(const QPoint& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}

namespace {

// The form's record as written before the learning panel, and as written now.
const char kFormRecord[] = "NSNN013003900050050000500110026400220000";
// The 48 characters are the 40 of the older record (four S/N flags, four panels as four-digit x
// then four-digit y, and a four-character step count), followed by the learning panel's x and y as
// 0905 and 0110.
const char kFormRecordNow[] = "NSNN01300390005005000050011002640022000009050110";

// Each case starts from the form's defaults and applies only its own change, so a case's expected
// record differs from kFormRecordNow only in the field it names.
Options with(void (*change)(Options&)) {
    Options o = map::options::formDefaults();
    change(o);
    return o;
}

// --- writing -----------------------------------------------------------------

struct EncodeCase {
    // The case's label, shown through SCOPED_TRACE when any check in the loop fails.
    const char* name;
    // The options to encode.
    Options opt;
    // The exact record expected, always 48 characters long.
    std::string record;
};

// Positions are clamped to 0..9999 and steps to -31..999 before writing, so every field keeps its
// width. For example, -5 is written as "-005" and -38 is clamped to -31 and written as "-031".
// Each of these fills four characters, just as "0002" does.
TEST(OptionsEncode, WritesFortyEightCharacterRecords) {
    const std::vector<EncodeCase> cases = {
        {"form layout, locked, switches off", map::options::formDefaults(), kFormRecordNow},
        {"every switch on, unlocked", with([](Options& o) {
             // The chained assignment sets all three flags to true. Together with locked = false,
             // this turns all four flag characters from the defaults' NSNN into SNSS.
             o.clickMode = o.menuPinned = o.sumMode = true;
             o.locked = false;
         }),
         "SNSS01300390005005000050011002640022000009050110"},
        {"two enlarge steps", with([](Options& o) { o.sizeSteps = 2; }),
         "NSNN01300390005005000050011002640022000209050110"},
        {"moved panels", with([](Options& o) {
             // Positions are written in panel order, each as x then y. So (1920, 1080) becomes
             // "19201080" in the second pair, and (9999, 7) becomes "99990007" in the fourth.
             o.pos = {QPoint(1, 2), QPoint(1920, 1080), QPoint(0, 0), QPoint(9999, 7)};
         }),
         "NSNN00010002192010800000000099990007000009050110"},
        // A panel dragged past the window's left or top edge, or beyond four digits.
        {"negative position clamped to 0",
         with([](Options& o) { o.pos[map::options::Barras] = QPoint(-40, -1); }),
         "NSNN01300390005005000000000002640022000009050110"},
        {"position 10000 clamped to 9999",
         with([](Options& o) { o.pos[map::options::Mapas] = QPoint(10000, 123456); }),
         "NSNN01300390005005000050011099999999000009050110"},
        {"negative size steps as minus and three digits", with([](Options& o) { o.sizeSteps = -5; }),
         "NSNN01300390005005000050011002640022-00509050110"},
        {"size steps below the bound", with([](Options& o) { o.sizeSteps = -38; }),
         "NSNN01300390005005000050011002640022-03109050110"},
        {"size steps above the bound", with([](Options& o) { o.sizeSteps = 10000; }),
         "NSNN01300390005005000050011002640022099909050110"},
    };
    // SCOPED_TRACE attaches c.name to any failure inside this iteration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string r = map::options::encode(c.opt);
        EXPECT_EQ(r, c.record);
        // The length check catches a field that grew or shrank even if the expected record were
        // mistyped the same way.
        EXPECT_EQ(r.size(), map::options::kRecordLength);
    }
}

// The bounds are inclusive: -31 and 999 pass unchanged, while -32 and 1000 are pulled back to
// them.
TEST(OptionsEncode, SizeStepBounds) {
    EXPECT_EQ(map::options::clampSizeSteps(0), 0);
    EXPECT_EQ(map::options::clampSizeSteps(-31), -31);
    EXPECT_EQ(map::options::clampSizeSteps(-32), -31);
    EXPECT_EQ(map::options::clampSizeSteps(999), 999);
    EXPECT_EQ(map::options::clampSizeSteps(1000), 999);
    // The smallest map stays about 100 pixels wide and high.
    EXPECT_EQ(633 + 17 * map::options::kMinSizeSteps, 106);
    // At the lowest step the height is 600 + 16 × (-31) = 600 - 496 = 104 pixels, which is still
    // positive.
    EXPECT_GT(600 + 16 * map::options::kMinSizeSteps, 0);
}

// A map of 633 + 17 s by 600 + 16 s pixels standing at (x, y) fits a window of
// w x h when x + 633 + 17 s <= w and y + 600 + 16 s <= h.
TEST(OptionsFit, AMapBroughtBackAtStartIsReducedUntilItFitsTheWindow) {
    // Each case gives the saved step count, where the map stands, the window it must fit, and the
    // count expected after reduction.
    const struct {
        const char* what;
        int steps;
        QPoint at;
        QSize window;
        int kept;
    } cases[] = {
        {"saved on 1920 x 1080, shown on 1024 x 768", 28, {264, 22}, {1024, 768}, 7}, // 897 + 119 = 1016
        {"the same on 1920 x 1080: fits", 28, {264, 22}, {1920, 1080}, 28},           // 622 + 448 = 1070
        {"the height decides", 20, {0, 0}, {1920, 800}, 12},                          // 600 + 192 = 792
        {"exactly fitting", 7, {264, 22}, {1016, 734}, 7},
        {"one pixel short", 7, {264, 22}, {1015, 734}, 6},
        {"never below the form's size", 5, {264, 22}, {800, 600}, 0},
        {"a reduced map is left alone", -3, {700, 500}, {800, 600}, -3},
        {"no steps", 0, {264, 22}, {640, 480}, 0},
    };
    // Worked case on 1024 × 768 at (264, 22): 17 s ≤ 1024 - 897 = 127 gives s ≤ 7, and 16 s ≤ 768
    // - 622 = 146 gives s ≤ 9, so 7 is kept. Reduction stops at 0, and a count already at or below
    // 0 is returned as it stands, even if the map overflows, as in the 640 × 480 and (700, 500)
    // cases.
    for (const auto& c : cases)
        EXPECT_EQ(map::options::stepsFittingAtStart(c.steps, c.at, c.window), c.kept) << c.what;
}

// --- reading -----------------------------------------------------------------

TEST(OptionsReadSlice, ReadsLikeADecimalInteger) {
    // Each case pairs a slice with the integer it must read as.
    const struct {
        const char* slice;
        int value;
    } cases[] = {
        {"0130", 130}, {"9999", 9999}, {"-005", -5}, {"-031", -31}, {"+012", 12}, {"  42", 42}, {" -3 ", -3},
        {"12ab", 12},  {"1a2b", 1},    {"ab12", 0},  {"-", 0},      {"", 0},      {"01", 1},    {"-000", 0},
    };
    // The cases follow strtol-style parsing: leading spaces and one sign are accepted, digits are
    // read up to the first non-digit, and trailing text is ignored. A slice with no digits,
    // including "" and a lone "-", reads as 0.
    for (const auto& c : cases)
        EXPECT_EQ(map::options::readSlice(c.slice), c.value) << '"' << c.slice << '"';
}

// Panels not applied keep the current positions, chosen apart from any stored value.
Options current() {
    // All four flags are the opposite of the form record's NSNN. So a flag or position that decode
    // failed to apply, or applied from the wrong slice, shows up as a mismatch.
    Options o;
    o.clickMode = o.menuPinned = o.sumMode = true;
    o.locked = false;
    o.pos = {QPoint(11, 12), QPoint(21, 22), QPoint(31, 32), QPoint(41, 42)};
    o.sizeSteps = 7;
    o.learnPos = QPoint(51, 52);
    return o;
}

// `flags` holds S or N for click mode, locked, pinned menu and sum mode, in that order.
Options flagsAndPositions(const char* flags, std::array<QPoint, 4> pos, int steps) {
    // Only an exact capital S counts as on. The lowercase s and the x in "sSxS" therefore read as
    // off, matching what decode must do.
    Options o;
    o.clickMode = flags[0] == 'S';
    o.locked = flags[1] == 'S';
    o.menuPinned = flags[2] == 'S';
    o.sumMode = flags[3] == 'S';
    o.pos = pos;
    o.sizeSteps = steps;
    return o;
}

// The screen passed to decode. A panel is applied only when its x lies between 0 and 1920 and its
// y between 0 and 1080, both ends included.
const QSize kFullHd(1920, 1080);
// The positions held in kFormRecord, in panel order: index 0 is Regioes, 2 is Barras and 3 is
// Mapas, matching the slices that formBut changes in the cases below.
const std::array<QPoint, 4> kForm = {QPoint(130, 390), QPoint(50, 500), QPoint(50, 110), QPoint(264, 22)};
// What every panel reads as when its slices are missing: empty slices read as 0, and (0, 0) is on
// the screen, so such panels are still applied.
const std::array<QPoint, 4> kOrigin = {QPoint(0, 0), QPoint(0, 0), QPoint(0, 0), QPoint(0, 0)};
constexpr std::array<bool, 4> kAll = {true, true, true, true};

// The form's positions but for `panel`, which is at `at`.
std::array<QPoint, 4> formBut(map::options::Panel panel, QPoint at) {
    // Copies kForm and replaces the one entry at the panel's index.
    std::array<QPoint, 4> pos = kForm;
    pos[panel] = at;
    return pos;
}

// Every record is read on a 1920 x 1080 screen over current().
struct DecodeCase {
    // The raw record passed to decode.
    const char* name;
    std::string record;
    // Four S/N characters giving the expected flags in flagsAndPositions' order.
    const char* flags;
    // The expected position of each panel after decoding, whether read from the record or kept
    // from current().
    std::array<QPoint, 4> pos;
    // The expected step count after clamping.
    int steps;
    // Whether decode should report each panel's stored position as applied.
    std::array<bool, 4> applied;
};

// In "top equal to the screen height", the second pair reads (50, 1081). Because 1081 > 1080, that
// panel keeps current()'s (21, 22) and its applied flag is false, while the others are applied. In
// the shifted old record, a y of 5039 or 4002 rejects panels 0 and 3, and the step slice 2000 is
// clamped to 999.
TEST(OptionsDecode, AppliesFlagsPositionsAndSteps) {
    using map::options::Barras, map::options::Mapas, map::options::Regioes;
    const std::vector<DecodeCase> cases = {
        {"form record", kFormRecord, "NSNN", kForm, 0, kAll},
        {"second character N unlocks", "NNNN013003900050050000500110026400220000", "NNNN", kForm, 0, kAll},
        {"flags compare with S exactly", "sSxS013003900050050000500110026400220000", "NSNS", kForm, 0, kAll},
        {"left 1920 on a 1920 screen is applied", "NSNN013003900050050019200110026400220000", "NSNN",
         formBut(Barras, {1920, 110}), 0, kAll},
        {"left 1921 is not, the others still are",
         "NSNN013003900050050019210110026400220000",
         "NSNN",
         formBut(Barras, {31, 32}),
         0,
         {true, true, false, true}},
        {"top equal to the screen height is applied, one more is not",
         "NSNN013010800050108100500110026400220000",
         "NSNN",
         {QPoint(130, 1080), QPoint(21, 22), QPoint(50, 110), QPoint(264, 22)},
         0,
         {true, false, true, true}},
        {"negative stored position keeps the panel",
         "NSNN-0010390005005000050011002640022000",
         "NSNN",
         formBut(Regioes, {11, 12}),
         0,
         {false, true, true, true}},
        {"two enlarge steps", "NSNN013003900050050000500110026400220002", "NSNN", kForm, 2, kAll},
        {"negative steps as written now", "NSNN01300390005005000050011002640022-005", "NSNN", kForm, -5,
         kAll},
        // Short records: missing characters read as 0, so the panels go to (0, 0).
        {"four characters only", "SNSS", "SNSS", kOrigin, 0, kAll},
        {"empty record", "", "NNNN", kOrigin, 0, kAll},
        {"record cut inside a field",
         "NSNN013003",
         "NSNN",
         {QPoint(130, 3), QPoint(), QPoint(), QPoint()},
         0,
         kAll},
        {"record cut inside the step count", "NSNN0130039000500500005001100264002200", "NSNN", kForm, 0,
         kAll},
        // Older records wrote a negative or five-digit value with five characters,
        // shifting every later field; their slices read exactly as they always did
        // (a misread step count is then held within its bounds).
        {"old trailing negative step count reads 0", "NSNN01300390005005000050011002640022-0005", "NSNN",
         kForm, 0, kAll},
        // slices -000 5039 | 0005 0050 | 0005 0011 | 0026 4002 | 2000
        {"old negative left shifts the fields",
         "NSNN-000503900050050000500110026400220000",
         "NSNN",
         {QPoint(11, 12), QPoint(5, 50), QPoint(5, 11), QPoint(41, 42)},
         999,
         {false, true, true, false}},
        {"old five-digit top", "NSNN0130039000500500005001100264100000000", "NSNN",
         formBut(Mapas, {264, 1000}), 0, kAll},
        // A stored count beyond the bounds is held within them.
        {"step count above the bound", "NSNN013003900050050000500110026400229999", "NSNN", kForm, 999, kAll},
        {"step count below the bound", "NSNN01300390005005000050011002640022-999", "NSNN", kForm, -31, kAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Options want = flagsAndPositions(c.flags, c.pos, c.steps);
        // decode reads the record against the screen size and the options in force. It returns the
        // resulting options along with per-panel applied flags.
        const map::options::Loaded l = map::options::decode(c.record, kFullHd, current());
        EXPECT_EQ(l.opt.clickMode, want.clickMode);
        EXPECT_EQ(l.opt.locked, want.locked);
        EXPECT_EQ(l.opt.menuPinned, want.menuPinned);
        EXPECT_EQ(l.opt.sumMode, want.sumMode);
        // std::array compares element by element, and the global PrintTo above formats any
        // mismatching points.
        EXPECT_EQ(l.opt.pos, want.pos);
        EXPECT_EQ(l.posApplied, c.applied);
        EXPECT_EQ(l.opt.sizeSteps, want.sizeSteps);
    }
}

// The learning panel's two numbers after the size steps; a record without them
// whole (written before the panel existed, or cut short) leaves the panel where it is.
TEST(OptionsDecode, LearningPanelPosition) {
    // Each case gives the record, the learning panel position expected afterwards, and whether the
    // record's value was used.
    const struct {
        const char* name;
        const char* record;
        QPoint pos;
        bool applied;
    } cases[] = {
        {"written now", kFormRecordNow, {905, 110}, true},
        {"moved", "NSNN01300390005005000050011002640022000015000007", {1500, 7}, true},
        {"record from before the panel", kFormRecord, {51, 52}, false},
        {"cut inside the panel's top", "NSNN013003900050050000500110026400220000150000", {51, 52}, false},
        {"left beyond the screen", "NSNN01300390005005000050011002640022000019210100", {51, 52}, false},
        {"top on the screen's edge", "NSNN01300390005005000050011002640022000000001080", {0, 1080}, true},
        {"negative left", "NSNN013003900050050000500110026400220000-0100100", {51, 52}, false},
    };
    // Every case starts with the form record's first 40 characters, so the panel positions and
    // steps are always kForm and 0. Only the trailing eight characters vary: 1921 is past the
    // screen, a "-010" left is rejected, and a top of 1080 sits on the edge and is accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const map::options::Loaded l = map::options::decode(c.record, kFullHd, current());
        EXPECT_EQ(l.opt.learnPos, c.pos);
        EXPECT_EQ(l.learnPosApplied, c.applied);
        // The fields before it read as they always did.
        EXPECT_EQ(l.opt.pos, kForm);
        EXPECT_EQ(l.opt.sizeSteps, 0);
    }
}

TEST(OptionsDecode, WhatIsWrittenReadsBack) {
    // The second and third cases sit on the step bounds (-31 and 999), and (1920, 1080) sits on
    // the screen's corner, so clamping and the inclusive screen check must all leave them
    // unchanged.
    const std::vector<Options> cases = {
        map::options::formDefaults(),
        flagsAndPositions("SNSS", {QPoint(0, 0), QPoint(1920, 1080), QPoint(7, 900), QPoint(280, 30)}, -31),
        flagsAndPositions("NSSN", {QPoint(1, 1), QPoint(2, 2), QPoint(3, 3), QPoint(4, 4)}, 999),
    };
    for (const auto& o : cases) {
        // The comparison is made on the encoded records rather than on the Options, so any field
        // that encode writes must survive a full decode.
        const map::options::Loaded l = map::options::decode(map::options::encode(o), kFullHd, current());
        EXPECT_EQ(map::options::encode(l.opt), map::options::encode(o));
        EXPECT_EQ(l.posApplied, kAll);
    }
}

// --- statements --------------------------------------------------------------

TEST(OptionsStatements, QueryDeleteAndInsert) {
    EXPECT_STREQ(map::options::kSelect, "select * from CONSTANTE where chave='OPCOES'");
    EXPECT_STREQ(map::options::kDelete, "delete from CONSTANTE where chave='OPCOES'");
    // The record is placed inside single quotes as the value for the OPCOES key.
    EXPECT_EQ(map::options::insertStatement(kFormRecord),
              "insert into CONSTANTE (chave,valor) values "
              "('OPCOES','NSNN013003900050050000500110026400220000')");
    // A minus sign, which records now write for negative step counts, is accepted.
    EXPECT_NO_THROW(map::options::insertStatement("NSNN01300390005005000050011002640022-005"));
}

TEST(OptionsStatements, InsertRefusesTextThatCouldLeaveTheLiteral) {
    // Each input holds a character that no encoded record contains: a double quote with a
    // semicolon, a space, a single quote, or a byte outside ASCII. Each must throw
    // std::invalid_argument rather than be placed between the quotes.
    for (const char* bad : {"NSNN\"); drop table ESTADO; --", "NS NN", "NSNN'", "NSNN\xE3"})
        EXPECT_THROW(map::options::insertStatement(bad), std::invalid_argument) << bad;
}

} // namespace
