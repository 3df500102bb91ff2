/*
 * Converts an entry's free text between the edit box, where a line break is one LF, and its stored
 * form, where each break is CR LF and the whole is held to kTextLimit stored characters.
 * storedLength gives the size a box text will take once stored, and limitedEdit uses it to trim a
 * typed or pasted insertion so that the box never holds more than can be stored. The file also
 * gives the name rule for list files and the years offered for an entry.
 */
#include "votes/Entry.h"

#include "storage/Text.h"

namespace votes::entry {

std::string textFromBox(const QString& boxText) {
    const std::string program = storage::text::fromWidget(boxText);
    std::string out;
    out.reserve(program.size() + 16);
    for (std::size_t i = 0; i < program.size(); ++i) {
        const char c = program[i];
        if (c == '\r' || c == '\n') {
            // A CR directly followed by LF is one break, so its LF is skipped: "a\r\nb" gives
            // "a\r\nb", not two breaks.
            if (c == '\r' && i + 1 < program.size() && program[i + 1] == '\n') ++i;
            out += "\r\n";
        } else {
            out += c;
        }
    }
    // For example, 499 characters and a final CR LF make 501. Cutting to 500 leaves a lone CR,
    // which is then dropped, giving 499.
    if (out.size() > kTextLimit) {
        out.resize(kTextLimit);
        // A line break is two characters; half of one is no line break.
        if (out.back() == '\r') out.pop_back();
    }
    return out;
}

QString limitedEdit(const QString& before, const QString& after, int& cursor) {
    // An edit that fits is returned unchanged, and cursor is left untouched.
    if (storedLength(after) <= kTextLimit) return after;
    // What changed: the common start and end of both texts are kept as they were.
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // The tail is bounded by what the head left, so the common start and end never overlap. From
    // "aa" to "aaa", head is 2, tail is 0 and the inserted part is "a".
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const QString start = after.left(head), end = after.right(tail);
    const QString inserted = after.mid(head, after.size() - head - tail);
    // As much of the insertion as fits, never half a surrogate pair or of a CR LF.
    const std::size_t room = kTextLimit - std::min(kTextLimit, storedLength(start + end));
    qsizetype keep = 0;
    while (keep < inserted.size()) {
        qsizetype next = keep + 1;
        // A high surrogate, or a CR before an LF, is taken together with the character after it,
        // so the pair is kept or dropped whole.
        const bool pair = next < inserted.size() && (inserted[keep].isHighSurrogate() ||
                                                     (inserted[keep] == u'\r' && inserted[next] == u'\n'));
        if (pair) ++next;
        // The whole kept prefix is measured again at each step, so a break counts its two stored
        // characters.
        if (storedLength(inserted.left(next)) > room) break;
        keep = next;
    }
    cursor = static_cast<int>(head + keep);
    return start + inserted.left(keep) + end;
}

// A lone CR or LF counts two because textFromBox stores it as CR LF. "a\r\nb" counts a 1, CR 0, LF
// 2 and b 1, which is 4.
std::size_t storedLength(const QString& boxText) {
    std::size_t n = 0;
    for (qsizetype i = 0; i < boxText.size(); ++i) {
        const QChar c = boxText.at(i);
        if (c == u'\r' && i + 1 < boxText.size() && boxText.at(i + 1) == u'\n')
            continue; // counted with its LF
        if (c.isLowSurrogate() && i > 0 && boxText.at(i - 1).isHighSurrogate())
            continue; // one "?" for the pair
        n += (c == u'\n' || c == u'\r') ? 2 : 1;
    }
    return n;
}

QString textToBox(std::string_view stored) {
    std::string lines;
    lines.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        // A CR LF and a lone CR both become one LF, the box's line break.
        if (c == '\r') {
            if (i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
            lines += '\n';
        } else {
            lines += c;
        }
    }
    return storage::text::toWidget(lines);
}

QString withListExtension(const QString& name) {
    // ".txt" anywhere in the name counts, so "x.txt.bak" is kept as it is. "x.TXT" gets ".txt"
    // appended.
    return name.contains(QStringLiteral(".txt"), Qt::CaseSensitive) ? name : name + QStringLiteral(".txt");
}

// With current 2024 and no database this gives "2024" down to "1982", 43 items. The database adds
// "2025" to "2028" after them. A current year before 1982 gives only those added years.
std::vector<std::string> years(int current, bool withDatabase) {
    std::vector<std::string> out;
    for (int y = current; y >= 1982; --y)
        out.push_back(std::to_string(y));
    if (withDatabase)
        for (int y = current + 1; y <= current + 4; ++y)
            out.push_back(std::to_string(y));
    return out;
}

} // namespace votes::entry
