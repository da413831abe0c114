// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class QIODevice;

namespace repartix {

// A one-page PDF as QPdfWriter writes it, its page's drawing taken out as a form: something a
// page of another PDF draws with one operator. Object numbers are still those of its own file.
struct PdfForm
{
    struct Object
    {
        int number = 0;
        QByteArray dictionary; // "<< ... >>" or any other object, its references as written
        QByteArray stream; // the stream's bytes, or empty for an object without one
        bool hasStream = false;
    };
    QList<Object> objects; // the form first, then everything it reaches
    QByteArray mediaBox; // "[0 0 595.000000 842.000000]"

    // Nothing when the bytes are no such PDF.
    static std::optional<PdfForm> read(const QByteArray &pdf);
};

// A PDF put together from forms, each drawn by QPdfWriter once and kept as bytes: a page is a
// list of forms and a footer line. Every write writes the whole file again, but only the pages'
// own small objects and those of the forms not kept (a first page that changes) are made anew,
// so the cost of a write hardly grows with the forms kept. Equal pictures and other objects
// without references are kept once.
class PdfPieces
{
public:
    PdfPieces();

    // Keeps the form for every later write; returns its handle (its object number).
    int keep(const PdfForm &form);

    struct Page
    {
        QList<PdfForm> passing; // drawn for this write only, first
        QList<int> kept; // handles from keep(), drawn after those
        QString footer; // right-aligned at the bottom, in Helvetica (Latin-1 only)
        double footerRight = 0; // points from the page's left edge
        double footerBaseline = 0; // points from the page's bottom edge
        double footerPoints = 9;
        double footerGrey = 0.63; // 0 black, 1 white
        QByteArray mediaBox;
    };

    // The whole file; false when the device does not take it.
    bool write(QIODevice &device, const QList<Page> &pages, const QString &title,
               const QString &creator) const;

private:
    // Appends the form's objects under numbers from next on (dropping those already kept);
    // returns the form's number.
    int append(const PdfForm &form, QByteArray &body, QByteArray &xref, int &next,
               qsizetype bodyStart, QHash<QByteArray, int> *shared) const;

    QByteArray m_body; // the kept objects, in number order from FirstKept
    QByteArray m_xref; // their cross-reference entries, offsets counted from the file's start
    int m_next; // the next number to give
    QHash<QByteArray, int> m_shared; // objects without references, by their bytes' digest
};

} // namespace repartix
