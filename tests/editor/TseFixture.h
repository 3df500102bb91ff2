#pragma once
// Candidates files of the electoral court's layout, written by the tests from
// invented people: a header of one year's columns, rows given by column name
// (every other column filled as the court fills an empty one), every field in
// double quotes, ";" between them, CR LF line ends, Latin-1 unless asked otherwise.
// Also zips of such files, made with libzip.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace tsetest {

// The columns of the court's files in the years' orders (as far as the tests
// need them: the ones read among others that are not).
// clang-format off
inline const std::vector<std::string> k2018 = {
    "DT_GERACAO", "HH_GERACAO", "ANO_ELEICAO", "CD_TIPO_ELEICAO", "NM_TIPO_ELEICAO", "NR_TURNO", "CD_ELEICAO",
    "DS_ELEICAO", "DT_ELEICAO", "TP_ABRANGENCIA", "SG_UF", "SG_UE", "NM_UE", "CD_CARGO", "DS_CARGO",
    "SQ_CANDIDATO", "NR_CANDIDATO", "NM_CANDIDATO", "NM_URNA_CANDIDATO", "NM_SOCIAL_CANDIDATO",
    "NR_CPF_CANDIDATO", "NM_EMAIL", "CD_SITUACAO_CANDIDATURA", "DS_SITUACAO_CANDIDATURA",
    "CD_DETALHE_SITUACAO_CAND", "DS_DETALHE_SITUACAO_CAND", "TP_AGREMIACAO", "NR_PARTIDO", "SG_PARTIDO",
    "NM_PARTIDO", "SQ_COLIGACAO", "NM_COLIGACAO", "DS_COMPOSICAO_COLIGACAO", "CD_SIT_TOT_TURNO",
    "DS_SIT_TOT_TURNO", "ST_REELEICAO"};
inline const std::vector<std::string> k2020 = {
    "DT_GERACAO", "HH_GERACAO", "ANO_ELEICAO", "CD_TIPO_ELEICAO", "NM_TIPO_ELEICAO", "NR_TURNO", "CD_ELEICAO",
    "DS_ELEICAO", "DT_ELEICAO", "TP_ABRANGENCIA", "SG_UF", "SG_UE", "NM_UE", "CD_CARGO", "DS_CARGO",
    "SQ_CANDIDATO", "NR_CANDIDATO", "NM_CANDIDATO", "NM_URNA_CANDIDATO", "NM_SOCIAL_CANDIDATO",
    "NR_CPF_CANDIDATO", "NM_EMAIL", "CD_SITUACAO_CANDIDATURA", "DS_SITUACAO_CANDIDATURA",
    "CD_DETALHE_SITUACAO_CAND", "DS_DETALHE_SITUACAO_CAND", "TP_AGREMIACAO", "NR_PARTIDO", "SG_PARTIDO",
    "NM_PARTIDO", "SQ_COLIGACAO", "NM_COLIGACAO", "DS_COMPOSICAO_COLIGACAO", "CD_NACIONALIDADE",
    "DS_NACIONALIDADE", "CD_SIT_TOT_TURNO", "DS_SIT_TOT_TURNO", "ST_REELEICAO", "ST_DECLARAR_BENS",
    "NR_PROTOCOLO_CANDIDATURA", "NR_PROCESSO", "CD_SITUACAO_CANDIDATO_PLEITO"};
inline const std::vector<std::string> k2022 = {
    "DT_GERACAO", "HH_GERACAO", "ANO_ELEICAO", "CD_TIPO_ELEICAO", "NM_TIPO_ELEICAO", "NR_TURNO", "CD_ELEICAO",
    "DS_ELEICAO", "DT_ELEICAO", "TP_ABRANGENCIA", "SG_UF", "SG_UE", "NM_UE", "CD_CARGO", "DS_CARGO",
    "SQ_CANDIDATO", "NR_CANDIDATO", "NM_CANDIDATO", "NM_URNA_CANDIDATO", "NM_SOCIAL_CANDIDATO",
    "NR_CPF_CANDIDATO", "NM_EMAIL", "CD_SITUACAO_CANDIDATURA", "DS_SITUACAO_CANDIDATURA", "TP_AGREMIACAO",
    "NR_PARTIDO", "SG_PARTIDO", "NM_PARTIDO", "NR_FEDERACAO", "NM_FEDERACAO", "SG_FEDERACAO",
    "DS_COMPOSICAO_FEDERACAO", "SQ_COLIGACAO", "NM_COLIGACAO", "DS_COMPOSICAO_COLIGACAO", "CD_SIT_TOT_TURNO",
    "DS_SIT_TOT_TURNO", "ST_REELEICAO"};
inline const std::vector<std::string> k2024 = {
    "DT_GERACAO", "HH_GERACAO", "ANO_ELEICAO", "CD_TIPO_ELEICAO", "NM_TIPO_ELEICAO", "NR_TURNO", "CD_ELEICAO",
    "DS_ELEICAO", "DT_ELEICAO", "TP_ABRANGENCIA", "SG_UF", "SG_UE", "NM_UE", "CD_CARGO", "DS_CARGO",
    "SQ_CANDIDATO", "NR_CANDIDATO", "NM_CANDIDATO", "NM_URNA_CANDIDATO", "NM_SOCIAL_CANDIDATO",
    "CD_SITUACAO_CANDIDATURA", "DS_SITUACAO_CANDIDATURA", "TP_AGREMIACAO", "NR_PARTIDO", "SG_PARTIDO",
    "NM_PARTIDO", "NR_FEDERACAO", "NM_FEDERACAO", "SG_FEDERACAO", "DS_COMPOSICAO_FEDERACAO", "SQ_COLIGACAO",
    "NM_COLIGACAO", "DS_COMPOSICAO_COLIGACAO", "ST_REELEICAO", "ST_DECLARAR_BENS", "CD_SIT_TOT_TURNO",
    "DS_SIT_TOT_TURNO", "NR_PROTOCOLO_CANDIDATURA"};
// clang-format on

// One row: values by column name, as UTF-8 text of the test's source.
using Row = std::map<std::string, std::string>;

enum class Encoding { Latin1, Utf8, Utf8WithMark };

inline std::string encoded(const std::string& utf8, Encoding e) {
    if (e != Encoding::Latin1) return utf8;
    const QByteArray b = QString::fromUtf8(utf8).toLatin1();
    return std::string(b.constData(), std::size_t(b.size()));
}

inline std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

// The file's bytes (the header's names in any case).
inline std::string csv(const std::vector<std::string>& header, const std::vector<Row>& rows,
                       Encoding e = Encoding::Latin1, const std::string& lineEnd = "\r\n") {
    std::string out = e == Encoding::Utf8WithMark ? "\xEF\xBB\xBF" : "";
    for (std::size_t i = 0; i < header.size(); ++i)
        out += (i ? ";" : "") + quoted(header[i]);
    out += lineEnd;
    for (const Row& r : rows) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            const std::string name = QString::fromStdString(header[i]).toUpper().toStdString();
            const auto v = r.find(name);
            const std::string value = v != r.end()            ? v->second
                                      : name == "DT_GERACAO"  ? "30/10/2026"
                                      : name == "ANO_ELEICAO" ? "2026"
                                                              : "#NULO#";
            out += (i ? ";" : "") + quoted(encoded(value, e));
        }
        out += lineEnd;
    }
    return out;
}

// A candidate's row: unit, office code (3 governor, 11 mayor), place (NM_UE),
// ballot name, party number and sigla, round and result.
inline Row candidate(const std::string& uf, int office, const std::string& place, const std::string& name,
                     int party, const std::string& sigla, int round = 1,
                     const std::string& result = "ELEITO") {
    return {{"SG_UF", uf},
            {"NM_UE", place},
            {"CD_CARGO", std::to_string(office)},
            {"DS_CARGO", office == 3 ? "GOVERNADOR" : "PREFEITO"},
            {"NM_CANDIDATO", name + " COMPLETO"},
            {"NM_URNA_CANDIDATO", name},
            {"NR_PARTIDO", std::to_string(party)},
            {"SG_PARTIDO", sigla},
            {"NM_PARTIDO", "PARTIDO " + sigla},
            {"NR_TURNO", std::to_string(round)},
            {"DS_SIT_TOT_TURNO", result}};
}

inline void writeFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// A zip at `path` holding `members` (name, bytes), deflated.
inline void writeZip(const QString& path, const std::vector<std::pair<std::string, std::string>>& members) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) throw std::runtime_error("cannot make " + path.toStdString());
    for (const auto& [name, bytes] : members) {
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(src);
            zip_discard(z);
            throw std::runtime_error("cannot add " + name);
        }
    }
    // The members' bytes must live until the zip is written.
    if (zip_close(z) != 0) {
        zip_discard(z);
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace tsetest
