/*
 * Opens the chosen path as a regular file and tells a zip from a CSV by its first four bytes. It
 * then streams either one through CandidatesReader in chunks of kChunkBytes. In a zip,
 * membersToRead picks the members, and each member gets its own reader, named in messages by the
 * member and the zip. Their elected rows are appended in member order, and the facts are taken
 * from the first member whose generation date is not empty. Every refusal is a FileError whose
 * message ends in "Nada foi gravado.".
 */
#include "editor/TseSource.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <zip.h>

#include "platform/Fd.h"
#include "platform/RegularFile.h"
#include "storage/Text.h"

namespace editor::tse {

namespace {

std::string lowerAscii(std::string s) {
    // Only ASCII capitals are lowered, so the other bytes of a raw member name pass through
    // unchanged.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string baseName(const std::string& name) {
    // Keeps what follows the last '/': "2022/consulta_cand_2022_SP.csv" gives
    // "consulta_cand_2022_SP.csv". A folder entry ending in '/' gives "", which matches no
    // pattern.
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

[[noreturn]] void refuseFile(const QString& text) {
    throw FileError((text + QStringLiteral(" Nada foi gravado.")).toStdString());
}

QString quotedPath(const QString& path) {
    return QLatin1Char('"') + storage::text::quotePath(path) + QLatin1Char('"');
}

struct ZipCloser {
    // zip_discard closes the archive without writing anything back to it.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct MemberCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

[[noreturn]] void damagedZip(const QString& path) {
    refuseFile(QStringLiteral("O arquivo %1 é um zip incompleto ou danificado (o download pode não ter "
                              "terminado): baixe-o de novo.")
                   .arg(quotedPath(path)));
}

// Reads every candidates CSV of the zip whose descriptor is `fd` (libzip takes it).
void readZip(int fd, const QString& path, Candidates& out) {
    int error = 0;
    // If opening fails, the descriptor is closed here before the refusal, so the duplicate made by
    // readCandidates is not left open.
    std::unique_ptr<zip_t, ZipCloser> zip(zip_fdopen(fd, ZIP_CHECKCONS, &error));
    if (!zip) {
        ::close(fd);
        damagedZip(path);
    }
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        // ZIP_FL_ENC_RAW gives the stored bytes unconverted. A null name becomes "" so that
        // positions in names stay equal to entry indices.
        const char* name = zip_get_name(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        names.emplace_back(name ? name : "");
    }
    const std::vector<std::size_t> members = membersToRead(names);
    if (members.empty())
        refuseFile(QStringLiteral("O zip %1 não traz nenhum arquivo consulta_cand_….csv: não é o arquivo de "
                                  "candidatos do TSE.")
                       .arg(quotedPath(path)));
    std::vector<char> buffer(kChunkBytes);
    for (const std::size_t m : members) {
        const QString member = QString::fromLatin1(baseName(names[m]));
        // Each member has its own reader, so the byte-order mark, the header and the line numbers
        // are looked at per CSV.
        CandidatesReader reader(
            QStringLiteral("\"%1\" (dentro de %2)").arg(storage::text::quote(member), quotedPath(path)));
        std::unique_ptr<zip_file_t, MemberCloser> file(zip_fopen_index(zip.get(), m, 0));
        if (!file) damagedZip(path);
        for (;;) {
            const zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
            if (n < 0) damagedZip(path);
            if (n == 0) break;
            reader.feed(std::string_view(buffer.data(), std::size_t(n)));
        }
        // Called after the member's last chunk, so an open quote or a missing header is refused
        // for this member before the next one is read.
        reader.finish();
        if (out.facts.generated.isEmpty()) out.facts = reader.facts();
        std::vector<Elected> elected = reader.takeElected();
        out.elected.insert(out.elected.end(), std::make_move_iterator(elected.begin()),
                           std::make_move_iterator(elected.end()));
    }
}

void readCsv(int fd, const QString& path, Candidates& out) {
    CandidatesReader reader(quotedPath(path));
    std::vector<char> buffer(kChunkBytes);
    for (;;) {
        // A return of 0 is the end of the file. A read interrupted by a signal (EINTR) is tried
        // again; any other error refuses the file.
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            refuseFile(QStringLiteral("Não foi possível ler o arquivo %1: %2.")
                           .arg(quotedPath(path), QString::fromLocal8Bit(std::strerror(errno))));
        }
        reader.feed(std::string_view(buffer.data(), std::size_t(n)));
    }
    reader.finish();
    out.facts = reader.facts();
    out.elected = reader.takeElected();
}

} // namespace

std::vector<std::size_t> membersToRead(const std::vector<std::string>& names) {
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = lowerAscii(baseName(names[i]));
        // Both tests use the lowered base name. "CONSULTA_CAND_2024_BRASIL.csv" returns its index
        // alone at once, dropping any per-unit members already gathered; "leiame.pdf" is skipped.
        if (!name.starts_with("consulta_cand") || !name.ends_with(".csv")) continue;
        if (name.ends_with("_brasil.csv")) return {i};
        all.push_back(i);
    }
    return all;
}

Candidates readCandidates(const QString& path) {
    namespace rf = platform::regularfile;
    const rf::Opened opened = rf::open(path);
    // Every refuseFile throws, so no case falls into the next one.
    switch (opened.status) {
    case rf::Status::Missing:
        refuseFile(QStringLiteral("O arquivo %1 não foi encontrado.").arg(quotedPath(path)));
    case rf::Status::NotRegular:
        refuseFile(QStringLiteral("O arquivo %1 não é um arquivo comum.").arg(quotedPath(path)));
    case rf::Status::Failed:
        refuseFile(QStringLiteral("Não foi possível ler o arquivo %1: %2.")
                       .arg(quotedPath(path), QString::fromLocal8Bit(opened.error.c_str())));
    case rf::Status::Read:
        break;
    }
    Candidates out;
    out.fileName = QFileInfo(path).fileName();
    // A zip begins with a local header ("PK\3\4"), or, empty, with its end record.
    char magic[4] = {};
    platform::Fd file(opened.fd);
    // pread does not move the file offset, so readCsv still reads from byte 0. A file shorter than
    // four bytes is read as a CSV.
    const ssize_t n = ::pread(file.get(), magic, sizeof magic, 0);
    const bool zip = n == 4 && (std::memcmp(magic, "PK\3\4", 4) == 0 || std::memcmp(magic, "PK\5\6", 4) == 0);
    if (zip) {
        const int fd = file.get();
        // libzip owns the descriptor from here, whether it opens the zip or not.
        readZip(dup(fd), path, out);
    } else {
        readCsv(file.get(), path, out);
    }
    return out;
}

} // namespace editor::tse
