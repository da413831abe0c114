// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class QIODevice;

namespace repartix {

// A PDF put together from one-page PDFs, each page taken in as a form: something a page of the
// book draws with one operator. A page kept is taken in once and stays for every later write, so
// that a write costs about the same however many are kept; equal streams without references (a
// blank square of a board, a font program) are kept once. Whatever wrote the one-page PDFs, the
// book reads them. Used by one thread at a time.
class PdfBook
{
public:
    virtual ~PdfBook() = default;

    // Keeps the first page of the PDF for every later write; its handle, or -1 when the bytes are
    // no PDF with a page.
    virtual int keep(const QByteArray &pdf) = 0;

    struct Page
    {
        QByteArray passing; // a one-page PDF drawn for this write only, first; or nothing
        QList<int> kept; // handles from keep(), drawn after it
        QString footer; // right-aligned at the bottom, in Helvetica (Latin-1 only)
        double footerRight = 0; // points from the page's left edge
        double footerBaseline = 0; // points from the page's bottom edge
        double footerPoints = 9;
        double footerGrey = 0.63; // 0 black, 1 white
        double width = 595; // points
        double height = 842;
    };

    // The whole file; false when a passing page is no PDF or the device does not take it.
    virtual bool write(QIODevice &device, const QList<Page> &pages, const QString &title,
                       const QString &creator)
        = 0;
};

// The book is made by the notebook's module (book/, the only code that links qpdf), loaded at the
// first division's page rather than with the program: qpdf's libraries, its cryptography among
// them, would take their time before the title window's first frame. It is looked for beside the
// program, then where the build puts it for the tests. Nothing, with a line on standard error,
// when it cannot be loaded.
std::unique_ptr<PdfBook> loadPdfBook();

// The module's one entry point: a new book, which the caller owns.
using MakePdfBook = PdfBook *(*)();
inline constexpr const char *MakePdfBookSymbol = "repartix_make_pdf_book";

} // namespace repartix
