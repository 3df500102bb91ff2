#pragma once
// The electoral court's candidates file (consulta_cand_<year>, Latin-1, ";",
// fields in double quotes, a header row) read as its bytes arrive: its columns
// are found by their header names, which vary from year to year, and of its rows
// only the elected governors and mayors are kept.

#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace editor::tse {

class CsvCutter;

// A file the update cannot use; what() is the message for the user (UTF-8).
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The offices taken, by their code in the file (CD_CARGO).
enum class Office : int { Governor = 3, Mayor = 11 };

// The columns read, by their header names.
inline constexpr const char* kColumns[] = {
    "DT_GERACAO", "ANO_ELEICAO", "NR_TURNO",          "SG_UF",      "NM_UE",           "CD_CARGO",
    "NR_PARTIDO", "SG_PARTIDO",  "NM_URNA_CANDIDATO", "NM_PARTIDO", "DS_SIT_TOT_TURNO"};

// One elected governor or mayor, as the file writes it.
struct Elected {
    Office office = Office::Governor;
    int round = 0;      // NR_TURNO
    std::string uf;     // SG_UF
    QString place;      // NM_UE: the unit, or the municipality
    QString ballotName; // NM_URNA_CANDIDATO
    int party = 0;      // NR_PARTIDO
    QString partySigla; // SG_PARTIDO
    QString partyName;  // NM_PARTIDO
    QString where;      // the file, as messages name it
    std::size_t line = 0;
};

// What the file says of itself, from its first row.
struct Facts {
    QString generated; // DT_GERACAO
    QString year;      // ANO_ELEICAO
};

// A field's bytes as text: UTF-8 where the whole file is (it began with a
// byte-order mark) or where the field's bytes are UTF-8 with a character beyond
// ASCII (a file saved again by a spreadsheet); otherwise Latin-1, the court's.
QString decodeField(std::string_view bytes, bool utf8File);

class CandidatesReader {
public:
    // `where`: the file as messages name it, in quotes ("\"x.csv\"").
    explicit CandidatesReader(QString where);
    ~CandidatesReader();
    CandidatesReader(const CandidatesReader&) = delete;
    CandidatesReader& operator=(const CandidatesReader&) = delete;

    // The next bytes of the file; throws FileError.
    void feed(std::string_view bytes);
    // The end of the file; throws FileError (an open quote, no header).
    void finish();

    // The elected governors and mayors read so far, in file order.
    const std::vector<Elected>& elected() const { return m_elected; }
    std::vector<Elected> takeElected() { return std::move(m_elected); }
    const Facts& facts() const { return m_facts; }
    // Rows read, the header's not counted.
    std::uint64_t rows() const { return m_rows; }

private:
    void cut(std::string_view bytes);
    void record(const std::vector<std::string>& fields, std::size_t line);
    void header(const std::vector<std::string>& fields);
    void row(const std::vector<std::string>& fields, std::size_t line);
    [[noreturn]] void fail(const QString& text) const;

    QString m_where;
    std::unique_ptr<CsvCutter> m_cutter;
    bool m_started = false; // the first three bytes were seen (a byte-order mark is looked for there)
    std::string m_head;     // the first bytes, until there are three
    bool m_utf8 = false;
    std::vector<int> m_at; // the column of each of kColumns; empty before the header
    std::size_t m_width = 0;
    std::vector<Elected> m_elected;
    Facts m_facts;
    std::uint64_t m_rows = 0;
};

} // namespace editor::tse
