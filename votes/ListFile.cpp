#include "votes/ListFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/RegularFile.h"
#include "storage/Text.h"

namespace votes::listfile {

namespace {

// No write permission for anyone: the user marked it read-only. Checked on the
// permission bits alone, which also binds a user whom the system would let through.
bool markedReadOnly(const QFileInfo& info) {
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.exists() && !(info.permissions() & write);
}

// Whether the writer could have put byte `c` at `offset` of a field of a record
// (field order as in kWidths), given the byte before it in the field.
bool writable(std::size_t field, std::size_t offset, unsigned char c, unsigned char before) {
    switch (field) {
    case 0: // year: digits, then blanks
        if (c == ' ') return true;
        return c >= '0' && c <= '9' && (offset == 0 || before != ' ');
    case 2: // won
        return c == 'S' || c == 'N' || c == ' ';
    case 1: // office and party: database labels
    case 4:
        return c >= 32;
    default: // name and text: typed or pasted
        return c != 0;
    }
}

} // namespace

bool isListText(std::string_view text) {
    std::size_t field = 0, offset = 0;
    unsigned char before = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!writable(field, offset, c, before)) return false;
        before = c;
        if (++offset == static_cast<std::size_t>(kWidths[field])) {
            offset = 0;
            field = (field + 1) % kWidths.size();
        }
    }
    return true;
}

bool isEmpty(const Entry& e) {
    for (const std::string& t : e)
        if (!t.empty()) return false;
    return true;
}

std::string encode(const std::vector<Entry>& rows) {
    std::string out;
    out.reserve(rows.size() * kRecordLength);
    for (const Entry& e : rows) {
        if (isEmpty(e)) continue;
        for (std::size_t f = 0; f < kWidths.size(); ++f) {
            const auto width = static_cast<std::size_t>(kWidths[f]);
            const std::string& t = e[f];
            const std::size_t n = t.size() < width ? t.size() : width;
            out.append(t, 0, n);
            out.append(width - n, ' ');
        }
    }
    return out;
}

Decoded decode(std::string_view text) {
    Decoded d;
    if (!isListText(text)) {
        d.status = Status::NotAList;
        return d;
    }
    std::size_t pos = 0;
    // A record starts only where at least two characters are left.
    while (pos + 1 < text.size()) {
        if (static_cast<int>(d.entries.size()) == kMaxEntries) {
            d.cut = true;
            break;
        }
        Entry e;
        for (std::size_t f = 0; f < kWidths.size(); ++f) {
            const auto width = static_cast<std::size_t>(kWidths[f]);
            if (pos < text.size()) e[f] = storage::text::trim(text.substr(pos, width));
            pos += width;
        }
        d.entries.push_back(std::move(e));
    }
    return d;
}

Decoded read(const QString& path) {
    namespace rf = platform::regularfile;
    const rf::Result file = rf::read(path, kReadLimit);
    Decoded d;
    if (file.status == rf::Status::NotRegular) {
        d.status = Status::NotRegular;
    } else if (file.status != rf::Status::Read) {
        d.status = Status::Unreadable;
    } else {
        d = decode(file.bytes);
        d.cut = d.cut || file.longer;
    }
    return d;
}

bool write(const QString& path, const std::vector<Entry>& rows) {
    const QFileInfo info(path);
    if (info.isDir() || markedReadOnly(info) || markedReadOnly(QFileInfo(info.absolutePath()))) return false;
    const std::string text = encode(rows);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace votes::listfile
