// Reading the electoral court's candidates file at the size of the real
// nationwide one (some 300 MB of CSV): as a CSV and as a zip. Both stream the
// bytes, so the memory the read takes stays far below the file's size; each run
// reports, as "peak_bytes", how far the process's resident memory rose above
// what it held before the read (the kernel's high-water mark, reset first).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <zip.h>

#include "editor/TseSource.h"

namespace {

constexpr std::size_t kFileBytes = 300u * 1000 * 1000;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when unknown.
double statusBytes(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray wanted = QByteArray(field) + ':';
    for (QByteArray line = f.readLine(); !line.isEmpty(); line = f.readLine())
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').front().toDouble() * 1024;
    return 0;
}

// Resets the high-water mark of the resident memory to what is resident now.
void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// A file of the 2022 layout: councillors' rows that are passed over, with an
// elected governor every so often.
struct Files {
    QTemporaryDir dir;
    QString csv, zip;
    Files() {
        csv = dir.filePath(QStringLiteral("consulta_cand_2026_BRASIL.csv"));
        zip = dir.filePath(QStringLiteral("consulta_cand_2026.zip"));
        const char* header[] = {"DT_GERACAO",
                                "HH_GERACAO",
                                "ANO_ELEICAO",
                                "NR_TURNO",
                                "SG_UF",
                                "SG_UE",
                                "NM_UE",
                                "CD_CARGO",
                                "DS_CARGO",
                                "NM_CANDIDATO",
                                "NM_URNA_CANDIDATO",
                                "NM_EMAIL",
                                "NR_PARTIDO",
                                "SG_PARTIDO",
                                "NM_PARTIDO",
                                "NR_FEDERACAO",
                                "NM_FEDERACAO",
                                "DS_COMPOSICAO_COLIGACAO",
                                "DS_SIT_TOT_TURNO"};
        std::FILE* out = std::fopen(QFile::encodeName(csv).constData(), "wb");
        if (!out) throw std::runtime_error("cannot write the file");
        std::string line;
        for (const char* h : header)
            line += (line.empty() ? "" : ";") + quoted(h);
        line += "\r\n";
        std::size_t written = 0;
        for (std::size_t n = 0; written < kFileBytes; ++n) {
            std::fwrite(line.data(), 1, line.size(), out);
            written += line.size();
            const bool governor = n % 10000 == 0;
            const std::string uf = governor ? "AC" : "SP";
            line = quoted("30/10/2026") + ";" + quoted("08:00:01") + ";" + quoted("2026") + ";" +
                   quoted("1") + ";" + quoted(uf) + ";" + quoted("71072") + ";" + quoted("SÃO PAULO") + ";" +
                   quoted(governor ? "3" : "13") + ";" + quoted(governor ? "GOVERNADOR" : "VEREADOR") + ";" +
                   quoted("FULANO DE TAL DA SILVA " + std::to_string(n)) + ";" + quoted("FULANO DA SILVA") +
                   ";" + quoted("fulano@example.com") + ";" + quoted("13") + ";" + quoted("PT") + ";" +
                   quoted("PARTIDO DOS TRABALHADORES") + ";" + quoted("-1") + ";" + quoted("#NULO#") + ";" +
                   quoted(std::string(900, 'X')) + ";" +
                   quoted(governor && n == 0 ? "ELEITO" : "NÃO ELEITO") + "\r\n";
        }
        std::fclose(out);
        int error = 0;
        zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        zip_source_t* src = z ? zip_source_file(z, QFile::encodeName(csv).constData(), 0, -1) : nullptr;
        const zip_int64_t at = src ? zip_file_add(z, "consulta_cand_2026_BRASIL.csv", src, 0) : -1;
        if (at < 0 || zip_set_file_compression(z, zip_uint64_t(at), ZIP_CM_DEFLATE, 1) != 0 ||
            zip_close(z) != 0)
            throw std::runtime_error("cannot make the zip");
    }
};

const Files& files() {
    static const Files f;
    return f;
}

void readAndMeasure(benchmark::State& state, const QString& path) {
    double peak = 0;
    std::size_t elected = 0;
    for (auto _ : state) {
        const double before = statusBytes("VmRSS");
        resetPeak();
        const editor::tse::Candidates c = editor::tse::readCandidates(path);
        peak = std::max(peak, statusBytes("VmHWM") - before);
        elected = c.elected.size();
        benchmark::DoNotOptimize(c.elected.data());
    }
    state.counters["peak_bytes"] = peak;
    state.counters["elected"] = double(elected);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileBytes));
}

void BM_TseCsv300MB(benchmark::State& state) {
    readAndMeasure(state, files().csv);
}
BENCHMARK(BM_TseCsv300MB)->Unit(benchmark::kSecond)->Iterations(1);

void BM_TseZip300MB(benchmark::State& state) {
    readAndMeasure(state, files().zip);
}
BENCHMARK(BM_TseZip300MB)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
