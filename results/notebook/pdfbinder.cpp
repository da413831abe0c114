// SPDX-License-Identifier: GPL-3.0-or-later
// qpdf reads each page and walks what it reaches; the objects are written out here in the bound
// file's numbering, each dictionary, array, string and name in qpdf's own form.
#include "results/notebook/pdfbinder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QIODevice>
#include <map>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace repartix {

namespace {

// The catalog, the page tree and the document's information have fixed numbers and are written
// anew each time; the footer's font is the first object kept.
constexpr int CatalogNumber = 1;
constexpr int PagesNumber = 2;
constexpr int InfoNumber = 3;
constexpr int FooterFontNumber = 4;
constexpr int FirstKept = 4;

const QByteArray Header("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");

QByteArray entry(qsizetype offset)
{
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
}

void appendObject(QByteArray &to, int number, const QByteArray &value,
                  std::optional<QByteArrayView> stream = std::nullopt)
{
    to.append(QByteArray::number(number));
    to.append(" 0 obj\n");
    to.append(value);
    if (stream) {
        to.append("\nstream\n");
        to.append(*stream);
        to.append("\nendstream");
    }
    to.append("\nendobj\n");
}

QByteArray fromStd(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

QByteArrayView bytesOf(const Buffer &buffer)
{
    return QByteArrayView(reinterpret_cast<const char *>(buffer.getBuffer()),
                          qsizetype(buffer.getSize()));
}

// Objects written into body, numbered from first on; offsets holds where each starts in body,
// by number - first, -1 while one is numbered but not yet written.
struct Numbered
{
    QByteArray &body;
    QList<qsizetype> &offsets;
    int first;

    int take()
    {
        offsets.append(-1);
        return first + int(offsets.size()) - 1;
    }
    void place(int number) { offsets[number - first] = body.size(); }
};

// One qpdf document's objects, written in the bound file's numbering: each object after those it
// refers to, so that an object without references can take the number of an equal one already
// written (in shared, or earlier in this document).
class Writing
{
public:
    Writing(Numbered &to, const QHash<QByteArray, int> &shared) : m_to(to), m_shared(shared) { }

    // The object's number, it and everything it reaches written.
    int write(QPDFObjectHandle object)
    {
        const QPDFObjGen id = object.getObjGen();
        if (m_written.count(id))
            return m_numbers.at(id);
        m_open.insert(id);
        // A stream's length is written with it, not as an object of its own.
        std::shared_ptr<Buffer> stream;
        QPDFObjectHandle value = object;
        if (object.isStream()) {
            stream = object.getRawStreamData();
            value = object.getDict().shallowCopy();
            value.replaceKey(
                "/Length", QPDFObjectHandle::newInteger(static_cast<long long>(stream->getSize())));
        }
        // What it refers to first; one still open refers back to an object that holds it, and
        // is given its number ahead.
        std::vector<QPDFObjectHandle> reached;
        collect(value, reached, true);
        for (const QPDFObjectHandle &next : reached) {
            if (m_open.count(next.getObjGen()))
                number(next.getObjGen());
            else
                write(next);
        }
        m_open.erase(id);

        bool references = false;
        QByteArray text;
        unparseValue(value, text, references);
        QByteArray digest;
        if (!references && !m_numbers.count(id)) {
            QCryptographicHash hash(QCryptographicHash::Sha1);
            hash.addData(text);
            hash.addData(QByteArrayView("\0", 1));
            if (stream)
                hash.addData(bytesOf(*stream));
            digest = hash.result();
            const int known = m_shared.value(digest, m_added.value(digest));
            if (known > 0) {
                m_numbers.insert({id, known});
                m_written.insert(id);
                return known;
            }
        }
        const int own = number(id);
        m_to.place(own);
        appendObject(m_to.body, own, text, stream ? std::optional(bytesOf(*stream)) : std::nullopt);
        m_written.insert(id);
        if (!digest.isEmpty())
            m_added.insert(digest, own);
        return own;
    }

    // The objects without references this document added, by their digest.
    const QHash<QByteArray, int> &added() const { return m_added; }

private:
    int number(const QPDFObjGen &id)
    {
        const auto found = m_numbers.find(id);
        if (found != m_numbers.end())
            return found->second;
        const int given = m_to.take();
        m_numbers.insert({id, given});
        return given;
    }

    // The indirect objects the value refers to, in order.
    static void collect(QPDFObjectHandle value, std::vector<QPDFObjectHandle> &reached, bool top)
    {
        if (!top && value.isIndirect()) {
            if (!value.isNull())
                reached.push_back(value);
            return;
        }
        if (value.isDictionary()) {
            for (auto item : value.ditems())
                collect(item.second, reached, false);
        } else if (value.isArray()) {
            for (auto item : value.aitems())
                collect(item, reached, false);
        }
    }

    void unparse(QPDFObjectHandle value, QByteArray &text, bool &references)
    {
        if (!value.isIndirect()) {
            unparseValue(value, text, references);
        } else if (value.isNull()) {
            text.append("null"); // a reference to no object
        } else {
            references = true;
            text.append(QByteArray::number(m_numbers.at(value.getObjGen())) + " 0 R");
        }
    }

    // The value itself, also when it is an indirect object's.
    void unparseValue(QPDFObjectHandle value, QByteArray &text, bool &references)
    {
        if (value.isDictionary()) {
            text.append("<<");
            for (auto item : value.ditems()) {
                if (item.second.isNull())
                    continue;
                text.append(fromStd(QPDFObjectHandle::newName(item.first).unparse()));
                text.append(' ');
                unparse(item.second, text, references);
                text.append(' ');
            }
            text.append(">>");
        } else if (value.isArray()) {
            text.append('[');
            for (auto item : value.aitems()) {
                unparse(item, text, references);
                text.append(' ');
            }
            text.append(']');
        } else {
            text.append(fromStd(value.unparseResolved()));
        }
    }

    Numbered &m_to;
    const QHash<QByteArray, int> &m_shared;
    QHash<QByteArray, int> m_added;
    std::map<QPDFObjGen, int> m_numbers;
    std::set<QPDFObjGen> m_written;
    std::set<QPDFObjGen> m_open;
};

// A form and the box of the page it was.
struct Form
{
    int number = 0;
    QByteArray box;
    QHash<QByteArray, int> added; // its objects without references, by their digest
};

// The one page of the PDF as a form, written with everything it reaches; nothing when qpdf does
// not read the bytes as a PDF of one page.
std::optional<Form> bind(const QByteArray &pdf, Numbered &to, const QHash<QByteArray, int> &shared)
{
    // qpdf reports through exceptions; its warnings would go to standard error, where the
    // notebook's own line is the only word of a failure.
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("page", pdf.constData(), std::size_t(pdf.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
        if (pages.size() != 1)
            return std::nullopt;
        QPDFObjectHandle form = pages.front().getFormXObjectForPage();
        // qpdf gives the form the page's drawing plain; compressed again it takes what the
        // page's own drawing took.
        const std::shared_ptr<Buffer> drawing = form.getStreamData(qpdf_dl_generalized);
        Pl_Buffer compressed("form");
        Pl_Flate deflate("deflate", &compressed, Pl_Flate::a_deflate);
        deflate.write(drawing->getBuffer(), drawing->getSize());
        deflate.finish();
        form.replaceStreamData(compressed.getBufferSharedPointer(),
                               QPDFObjectHandle::newName("/FlateDecode"),
                               QPDFObjectHandle::newNull());

        Writing writing(to, shared);
        Form made;
        made.number = writing.write(form);
        made.box = fromStd(pages.front().getMediaBox().unparseResolved());
        made.added = writing.added();
        return made;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

PdfBinder::PdfBinder()
{
    // The footer's font needs no reference of its own: it is the first object kept, number 4.
    m_xref.append(entry(Header.size() + m_body.size()));
    ++m_kept;
    appendObject(
        m_body, FooterFontNumber,
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
}

PdfBinder::~PdfBinder() = default;

std::optional<int> PdfBinder::keep(const QByteArray &pdf)
{
    // Written to the side first: a form that fails halfway leaves the kept ones as they were.
    QByteArray body;
    QList<qsizetype> offsets;
    Numbered to {body, offsets, FirstKept + m_kept};
    const std::optional<Form> form = bind(pdf, to, m_shared);
    if (!form || offsets.contains(-1))
        return std::nullopt;
    for (const qsizetype offset : std::as_const(offsets))
        m_xref.append(entry(Header.size() + m_body.size() + offset));
    m_kept += int(offsets.size());
    m_body.append(body);
    m_shared.insert(form->added);
    if (m_box.isEmpty())
        m_box = form->box;
    return form->number;
}

bool PdfBinder::write(QIODevice &device, const QList<Page> &pages, const QString &title,
                      const QString &creator) const
{
    const int firstOwn = FirstKept + m_kept;
    const qsizetype tailStart = Header.size() + m_body.size();
    QByteArray tail;
    QList<qsizetype> tailOffsets;
    Numbered to {tail, tailOffsets, firstOwn};
    QByteArray box = m_box;
    std::optional<QPDFObjectHandle::Rectangle> area;
    QByteArray kids;
    for (const Page &page : pages) {
        QList<int> forms;
        if (!page.passing.isEmpty()) {
            const std::optional<Form> form = bind(page.passing, to, m_shared);
            if (!form)
                return false;
            forms.append(form->number);
            box = form->box;
        }
        forms.append(page.kept);
        if (!area) {
            try {
                QPDFObjectHandle rectangle = QPDFObjectHandle::parse(box.toStdString());
                if (!rectangle.isRectangle())
                    return false;
                area = rectangle.getArrayAsRectangle();
            } catch (const std::exception &) {
                return false;
            }
        }

        QByteArray drawing;
        QByteArray names;
        for (qsizetype i = 0; i < forms.size(); ++i) {
            const QByteArray name = "/Fm" + QByteArray::number(forms.at(i));
            drawing += "q " + name + " Do Q\n";
            if (!forms.first(i).contains(forms.at(i)))
                names += name + ' ' + QByteArray::number(forms.at(i)) + " 0 R ";
        }
        if (!page.footer.isEmpty()) {
            const QByteArray text = fromStd(
                QPDFObjectHandle::newString(page.footer.toLatin1().toStdString()).unparse());
            drawing += "q " + QByteArray::number(page.footerGrey, 'f', 3) + " g BT /Ft "
                + QByteArray::number(page.footerPoints, 'f', 2) + " Tf "
                + QByteArray::number(area->llx + page.footerLeft, 'f', 2) + ' '
                + QByteArray::number(area->ury - page.footerBaseline, 'f', 2) + " Td " + text
                + " Tj ET Q\n";
        }
        const int drawingNumber = to.take();
        to.place(drawingNumber);
        appendObject(tail, drawingNumber,
                     "<< /Length " + QByteArray::number(drawing.size()) + " >>",
                     QByteArrayView(drawing));
        const int pageNumber = to.take();
        to.place(pageNumber);
        appendObject(tail, pageNumber,
                     "<< /Type /Page /Parent " + QByteArray::number(PagesNumber) + " 0 R /MediaBox "
                         + box + " /Resources << /XObject << " + names + ">> /Font << /Ft "
                         + QByteArray::number(FooterFontNumber) + " 0 R >> >> /Contents "
                         + QByteArray::number(drawingNumber) + " 0 R >>");
        kids += QByteArray::number(pageNumber) + " 0 R ";
    }
    if (tailOffsets.contains(-1))
        return false;

    QByteArray fixed;
    fixed.append(entry(tailStart + tail.size()));
    appendObject(tail, CatalogNumber,
                 "<< /Type /Catalog /Pages " + QByteArray::number(PagesNumber) + " 0 R >>");
    fixed.append(entry(tailStart + tail.size()));
    appendObject(tail, PagesNumber,
                 "<< /Type /Pages /Kids [ " + kids + "] /Count " + QByteArray::number(pages.size())
                     + " >>");
    fixed.append(entry(tailStart + tail.size()));
    const auto text = [](const QString &words) {
        return fromStd(QPDFObjectHandle::newUnicodeString(words.toStdString()).unparse());
    };
    appendObject(
        tail, InfoNumber,
        "<< /Title " + text(title) + " /Creator " + text(creator) + " /Producer " + text(creator)
            + " /CreationDate (D:"
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
            + "Z) >>");

    // Every object's place, by number: the fixed ones, the kept ones (which never move, being
    // first in the file), then this write's own.
    const int size = firstOwn + int(tailOffsets.size());
    const QByteArray start
        = "xref\n0 " + QByteArray::number(size) + "\n0000000000 65535 f \n" + fixed;
    QByteArray xref;
    for (const qsizetype offset : std::as_const(tailOffsets))
        xref += entry(tailStart + offset);
    const qsizetype xrefAt = tailStart + tail.size();
    xref += "trailer\n<< /Size " + QByteArray::number(size) + " /Root "
        + QByteArray::number(CatalogNumber) + " 0 R /Info " + QByteArray::number(InfoNumber)
        + " 0 R >>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return device.write(Header) == Header.size() && device.write(m_body) == m_body.size()
        && device.write(tail) == tail.size() && device.write(start) == start.size()
        && device.write(m_xref) == m_xref.size() && device.write(xref) == xref.size();
}

} // namespace repartix
