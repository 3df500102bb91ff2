// The vote list: writing a full list file (74 entries) and reading it back; laying
// out the printout of such a list with 500-character texts, each broken into the
// lines the edit panel's text box shows; and that printout drawn into a PDF.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/widgets/TextLines.h"
#include "reports/VotePrintout.h"
#include "votes/ListFile.h"
#include "votes/TfrmUrna.h"

namespace {

std::vector<votes::listfile::Entry> fullList() {
    std::vector<votes::listfile::Entry> rows;
    for (int i = 0; i < votes::listfile::kMaxEntries; ++i) {
        std::string text;
        while (text.size() < 500)
            text += "Prometeu escolas, pra\xE7"
                    "as e \xF4nibus novos para o bairro. ";
        text.resize(500);
        rows.push_back({std::to_string(1990 + i % 30), "Deputado Estadual", i % 2 ? "S" : "N",
                        "Candidata Jo\xE3o da Silva " + std::to_string(i), "MISS\xC3O - Partido Miss\xE3o",
                        text});
    }
    return rows;
}

void BM_ListFileWriteAndRead74(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.txt"));
    const auto rows = fullList();
    for (auto _ : state) {
        if (!votes::listfile::write(path, rows)) throw std::runtime_error("write failed");
        const auto back = votes::listfile::read(path);
        benchmark::DoNotOptimize(back.entries.data());
        if (back.entries.size() != rows.size()) throw std::runtime_error("read back differs");
    }
}
BENCHMARK(BM_ListFileWriteAndRead74)->Unit(benchmark::kMicrosecond);

struct Printout {
    TfrmUrna form{nullptr, false};
    std::vector<reports::voteprint::Row> rows;
    std::array<QString, 6> headings{"Ano", "Cargo", "Venceu", "Nome", "Partido", "Texto"};
    std::array<QFont, 3> fonts = reports::voteprint::fonts(QFont(QStringLiteral("Arial"), 10));
    reports::voteprint::LineBreaker lines = [this](const QString& text) {
        form.txtTexto->clear();
        form.txtTexto->setPlainText(text);
        return platform::textlines::displayed(form.txtTexto);
    };
    Printout() {
        for (const auto& e : fullList()) {
            reports::voteprint::Row r;
            for (int c = 0; c < 6; ++c)
                r[c] = QString::fromLatin1(e[c].c_str());
            rows.push_back(r);
        }
    }
};

void BM_PrintoutLayout74(benchmark::State& state) {
    Printout p;
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("m.pdf")));
    writer.setResolution(600);
    const auto m = reports::voteprint::measure(p.fonts, &writer, writer.height());
    std::size_t pages = 0;
    for (auto _ : state) {
        const auto laid = reports::voteprint::layout(p.rows, p.headings,
                                                     QStringLiteral("VELUMA - Nome Lista: x"), m, p.lines);
        pages = laid.size();
        benchmark::DoNotOptimize(laid.data());
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PrintoutLayout74)->Unit(benchmark::kMillisecond);

void BM_PrintoutToPdf74(benchmark::State& state) {
    Printout p;
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("lista.pdf")));
        writer.setResolution(600);
        QPainter painter(&writer);
        const auto m = reports::voteprint::measure(p.fonts, &writer, writer.height());
        const auto laid = reports::voteprint::layout(p.rows, p.headings,
                                                     QStringLiteral("VELUMA - Nome Lista: x"), m, p.lines);
        reports::voteprint::paint(laid, p.fonts, painter, [&] { return writer.newPage(); });
    }
}
BENCHMARK(BM_PrintoutToPdf74)->Unit(benchmark::kMillisecond);

} // namespace
