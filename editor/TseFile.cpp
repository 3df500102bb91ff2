/*
 * Reads the candidates file as a stream. CandidatesReader takes chunks through feed, looks for a
 * UTF-8 byte-order mark in the first three bytes, and hands the rest to a CsvCutter. The first
 * record the cutter calls back with fixes the column positions; each later record is checked
 * against the header's field count. Only records whose office is "3" or "11" and whose result is
 * ELEITO become Elected entries. Any problem throws FileError, and finish, called after the last
 * chunk, refuses a file that has no header.
 */
#include "editor/TseFile.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <optional>

#include "editor/TseCsv.h"
#include "storage/Text.h"

namespace editor::tse {

namespace {

// The order must match kColumns, since m_at is indexed by these values; the static_assert checks
// only the count.
enum Col : std::size_t {
    kColGeneration,
    kColYear,
    kColRound,
    kColUf,
    kColPlace,
    kColOffice,
    kColParty,
    kColSigla,
    kColBallot,
    kColPartyName,
    kColResult
};
static_assert(std::size(kColumns) == kColResult + 1);

// Surrounding blanks and case aside: header names are compared in capitals.
std::string headerName(std::string_view bytes) {
    // Only ASCII letters are raised; bytes beyond ASCII stay as they are.
    std::string s = storage::text::trim(bytes);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Bytes that are UTF-8 and hold at least one character beyond ASCII.
bool utf8BeyondAscii(std::string_view b) {
    bool beyond = false;
    for (std::size_t i = 0; i < b.size();) {
        const auto c = static_cast<unsigned char>(b[i]);
        std::size_t more = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        // The sequence must fit: with 2 bytes, a lead at 0 needing 2 more gives 0 + 2 >= 2, which
        // is refused.
        if (i + more >= b.size()) return false; // cut short
        for (std::size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return false;
        beyond = true;
        i += more + 1;
    }
    // Pure ASCII gives false, and so does a lone Latin-1 byte such as 0xC3 followed by an ASCII
    // letter, which fails the continuation test.
    return beyond;
}

std::optional<int> number(std::string_view bytes) {
    const std::string t = storage::text::trim(bytes);
    int v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole trimmed text must be consumed: "12a", an empty field or a value beyond int all
    // give nothing.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

QString csvProblemText(const CsvProblem& p) {
    switch (p.kind) {
    case CsvProblem::Kind::RecordTooLong:
        return QStringLiteral("passa de 65.536 bytes, o que nenhuma linha desse arquivo tem");
    case CsvProblem::Kind::TextAfterQuote:
        return QStringLiteral("tem texto depois das aspas que fecham um campo");
    case CsvProblem::Kind::QuoteNotClosed:
        return QStringLiteral("abre aspas que o arquivo nunca fecha");
    }
    // Reached only by a value outside the three kinds.
    return {};
}

} // namespace

QString decodeField(std::string_view bytes, bool utf8File) {
    const auto size = static_cast<qsizetype>(bytes.size());
    // Without a mark, each field is decided on its own, so a file that mixes UTF-8 and Latin-1
    // fields still decodes each of them.
    if (utf8File || utf8BeyondAscii(bytes)) return QString::fromUtf8(bytes.data(), size);
    return QString::fromLatin1(bytes.data(), size);
}

CandidatesReader::CandidatesReader(QString where)
    : m_where(std::move(where)),
      m_cutter(std::make_unique<CsvCutter>(
          [this](const std::vector<std::string>& fields, std::size_t line) { record(fields, line); })) {}

CandidatesReader::~CandidatesReader() = default;

void CandidatesReader::fail(const QString& text) const {
    throw FileError((text + QStringLiteral(" Nada foi gravado.")).toStdString());
}

void CandidatesReader::feed(std::string_view bytes) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (!m_started) {
        // The first three bytes tell a byte-order mark, however the bytes come in.
        const std::size_t take = std::min(bom.size() - m_head.size(), bytes.size());
        m_head.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (m_head.size() < bom.size() && bom.starts_with(m_head)) return;
        m_started = true;
        m_utf8 = m_head == bom;
        // Head bytes that are not the mark are data and go to the cutter before the rest of the
        // chunk, in order.
        if (!m_utf8) cut(m_head);
        m_head.clear();
    }
    cut(bytes);
}

void CandidatesReader::cut(std::string_view bytes) {
    try {
        m_cutter->feed(bytes);
    } catch (const CsvProblem& p) {
        // Ties the limit that the message states to the cutter's limit.
        static_assert(kMaxRecordBytes == 65536, "the message names the limit");
        fail(QStringLiteral("A linha %1 do arquivo %2 %3: não é um arquivo de candidatos do TSE "
                            "(consulta_cand) ou está danificado.")
                 .arg(p.line)
                 .arg(m_where, csvProblemText(p)));
    }
}

void CandidatesReader::finish() {
    if (!m_started) {
        // Fewer than three bytes in all.
        m_started = true;
        // Bytes held as a possible mark prefix are data after all, and m_utf8 stays false.
        cut(m_head);
        m_head.clear();
    }
    try {
        m_cutter->finish();
    } catch (const CsvProblem& p) {
        fail(QStringLiteral("A linha %1 do arquivo %2 %3: não é um arquivo de candidatos do TSE "
                            "(consulta_cand) ou está danificado.")
                 .arg(p.line)
                 .arg(m_where, csvProblemText(p)));
    }
    // No header was ever recorded, so the bytes were empty or held only blank lines.
    if (m_at.empty())
        fail(QStringLiteral("O arquivo %1 está vazio: não é um arquivo de candidatos do TSE (consulta_cand).")
                 .arg(m_where));
}

void CandidatesReader::record(const std::vector<std::string>& fields, std::size_t line) {
    if (m_at.empty())
        header(fields);
    else
        row(fields, line);
}

void CandidatesReader::header(const std::vector<std::string>& fields) {
    std::vector<int> at(std::size(kColumns), -1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string name = headerName(fields[i]);
        for (std::size_t c = 0; c < std::size(kColumns); ++c)
            if (name == kColumns[c] && at[c] < 0) at[c] = static_cast<int>(i);
    }
    QStringList missing;
    for (std::size_t c = 0; c < std::size(kColumns); ++c)
        if (at[c] < 0) missing << QString::fromLatin1(kColumns[c]);
    // No known name at all means another kind of file, while only some missing means a year the
    // program does not know.
    if (missing.size() == qsizetype(std::size(kColumns)))
        fail(QStringLiteral("O arquivo %1 não é um arquivo de candidatos do TSE (consulta_cand): a sua "
                            "primeira linha não traz os nomes das colunas desse arquivo.")
                 .arg(m_where));
    if (!missing.isEmpty())
        fail(QStringLiteral("O arquivo %1 não traz %2 %3, que o programa usa: não é um arquivo de "
                            "candidatos do TSE (consulta_cand) de um ano que o programa conhece.")
                 .arg(m_where,
                      missing.size() == 1 ? QStringLiteral("a coluna") : QStringLiteral("as colunas"),
                      missing.join(QStringLiteral(", "))));
    m_at = std::move(at);
    // Every later row must have exactly this many fields, which also keeps each index in m_at
    // inside the row.
    m_width = fields.size();
}

void CandidatesReader::row(const std::vector<std::string>& fields, std::size_t line) {
    // Every data row is counted, including those skipped below, so m_facts come from the first
    // data row whatever its office.
    ++m_rows;
    if (fields.size() != m_width)
        fail(QStringLiteral("A linha %1 do arquivo %2 tem %3 campos, e o cabeçalho tem %4: o arquivo "
                            "está danificado ou não é um arquivo de candidatos do TSE (consulta_cand).")
                 .arg(line)
                 .arg(m_where)
                 .arg(fields.size())
                 .arg(m_width));
    const auto at = [&](Col c) -> const std::string& { return fields[std::size_t(m_at[c])]; };
    const auto text = [&](Col c) { return decodeField(at(c), m_utf8).trimmed(); };
    if (m_rows == 1) m_facts = {text(kColGeneration), text(kColYear)};

    const std::string office = storage::text::trim(at(kColOffice));
    // Rows of other offices return before any number is parsed, so a bad figure on them does not
    // fail the read.
    if (office != "3" && office != "11") return;
    // The result is compared as trimmed bytes, exactly and in capitals.
    if (storage::text::trim(at(kColResult)) != "ELEITO") return;

    const auto whole = [&](Col c, const char* what) {
        const std::optional<int> n = number(at(c));
        if (!n)
            fail(QStringLiteral("A linha %1 do arquivo %2 traz %3 \"%4\", que não é um número.")
                     .arg(line)
                     .arg(m_where, QString::fromUtf8(what), storage::text::quote(text(c))));
        return *n;
    };
    Elected e;
    e.office = office == "3" ? Office::Governor : Office::Mayor;
    e.round = whole(kColRound, "o turno");
    // The UF is kept as trimmed bytes, not decoded.
    e.uf = storage::text::trim(at(kColUf));
    e.place = text(kColPlace);
    e.ballotName = text(kColBallot);
    e.party = whole(kColParty, "o número de partido");
    e.partySigla = text(kColSigla);
    e.partyName = text(kColPartyName);
    // Each entry carries the file name and its record's first line.
    e.where = m_where;
    e.line = line;
    m_elected.push_back(std::move(e));
}

} // namespace editor::tse
