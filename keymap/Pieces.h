#pragma once
// The 4-connected pieces of a label raster: runs of equal cells (label and
// border mark together) joined across rows. Counting runs instead of pixels
// keeps this cheap on the largest maps.

#include <cstdint>
#include <span>
#include <vector>

#include "keymap/LabelRaster.h"

namespace keymap {

// Pixels x0 .. x1 - 1 of row y.
struct Run {
    int y, x0, x1;
};

struct Piece {
    std::uint8_t cell = 0; // what each of its pixels holds
    long pixels = 0;
    bool touchesEdge = false;
    std::span<const Run> runs; // row by row; held by the list the piece is in
};

class RowRuns;

// Every piece of a raster (its cells as they were when the list was made), in
// the order of their first pixels, row by row.
class PieceList {
public:
    // Which pieces a list holds: all, those on no border line, or those of one cell.
    enum class Holding { All, OffTheLines, OfOneCell };

    explicit PieceList(const RowRuns& rows, Holding holding = Holding::All, std::uint8_t cell = 0);
    PieceList(PieceList&&) = default;
    PieceList& operator=(PieceList&&) = default;
    PieceList(const PieceList&) = delete;
    PieceList& operator=(const PieceList&) = delete;

    std::vector<Piece>::const_iterator begin() const { return m_pieces.begin(); }
    std::vector<Piece>::const_iterator end() const { return m_pieces.end(); }
    std::size_t size() const { return m_pieces.size(); }
    const Piece& operator[](std::size_t i) const { return m_pieces[i]; }

private:
    std::vector<Run> m_runs; // piece by piece
    std::vector<Piece> m_pieces;
};

// A raster's runs of equal cells row by row, kept while the raster changes: after
// a change only the rows it touched are read again.
class RowRuns {
public:
    explicit RowRuns(const LabelRaster& raster);
    // Reads row y of the raster again.
    void reread(const LabelRaster& raster, int y);
    // The pieces the runs make up now.
    PieceList pieces() const { return PieceList(*this); }
    // The pieces on no border line: the only ones a clean-up hands on.
    PieceList piecesOffTheLines() const { return PieceList(*this, PieceList::Holding::OffTheLines); }
    PieceList piecesOf(std::uint8_t cell) const {
        return PieceList(*this, PieceList::Holding::OfOneCell, cell);
    }

private:
    friend class PieceList;
    struct CellRun {
        int x0, x1;
        std::uint8_t cell;
    };
    int m_width;
    std::vector<std::vector<CellRun>> m_rows;
};

// Every piece of the raster as it is now.
inline PieceList pieces(const LabelRaster& raster) {
    return RowRuns(raster).pieces();
}

// How commonestNeighbour() takes a neighbour on a border line.
enum class BorderNeighbours {
    Skip,           // it does not count
    CountLabelBelow // it counts with the label beneath the line; the piece's own is looked past
};

// The label most 4-neighbours of the piece carry, `except` left out; 0 when there
// is none but the background.
int commonestNeighbour(const LabelRaster& raster, const Piece& piece, int except, BorderNeighbours borders);

} // namespace keymap
