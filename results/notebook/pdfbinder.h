// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class QIODevice;

namespace repartix {

// A PDF bound from one-page PDFs, each read by qpdf and its page made a form that a page of the
// bound file draws with one operator. A kept form is read once and kept as the bytes of its
// objects, already numbered for the bound file; every write writes the whole file again, but only
// the pages' own small objects and the forms passing through that write are made anew, so the
// cost of a write hardly grows with the forms kept. qpdf's own writer is left out on purpose: it
// would serialise every kept object again on each write. Objects without references (a blank
// square of a board, a font program) that are equal are kept once.
class PdfBinder
{
public:
    PdfBinder();
    ~PdfBinder();
    PdfBinder(const PdfBinder &) = delete;
    PdfBinder &operator=(const PdfBinder &) = delete;

    // Reads the one-page PDF and keeps its page for every later write; its handle, or nothing
    // when qpdf does not read it as a PDF of one page.
    std::optional<int> keep(const QByteArray &pdf);

    struct Page
    {
        QByteArray passing; // a one-page PDF drawn for this write only, first; may be empty
        QList<int> kept; // handles from keep(), drawn after it
        QString footer; // in Helvetica, Latin-1 only
        double footerLeft = 0; // points from the page's left edge
        double footerBaseline = 0; // points from the page's top edge
        double footerPoints = 9;
        double footerGrey = 0.63; // 0 black, 1 white
    };

    // The whole file, every page the size of the first passing or kept form; false when a
    // passing PDF cannot be read or the device does not take the file.
    bool write(QIODevice &device, const QList<Page> &pages, const QString &title,
               const QString &creator) const;

private:
    QByteArray m_body; // the kept objects, their numbers from FirstKept on
    QByteArray m_xref; // their cross-reference entries, offsets counted from the file's start
    int m_kept = 0; // how many objects m_body holds
    QHash<QByteArray, int> m_shared; // objects without references, by their bytes' digest
    QByteArray m_box; // the first kept form's page box, "[ 0 0 595 842 ]"
};

} // namespace repartix
