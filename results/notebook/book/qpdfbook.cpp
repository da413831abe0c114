// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook's book put together with qpdf. qpdf reads each one-page PDF, whoever wrote it, and
// copies its page into one QPDF document in memory as a form, under the numbers that document
// gives; a kept page's objects are written out by qpdf as PDF text once, as they come in. A write
// then puts the file together from that text, the passing page's objects and the few small ones
// of its own (pages, page tree, catalog, information, cross-reference table), and drops the
// passing page again. Writing every object anew with QPDFWriter costs some 17 microseconds an
// object, which made the 300th division's write three times the 20th's; this way a write costs
// the same at any length but for copying the kept bytes.
#include "results/notebook/pdfbook.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QIODevice>
#include <exception>
#include <map>
#include <optional>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <set>
#include <string>
#include <vector>

namespace repartix {

namespace {

// Helvetica's advance widths, thousandths of the size, for the footer's characters.
int helveticaWidth(uchar c)
{
    if (c >= '0' && c <= '9')
        return 556;
    switch (c) {
    case ' ':
    case '/':
    case 0xb7: // ·
    case 't':
        return 278;
    case 'R':
        return 722;
    case 'i':
        return 222;
    case 'r':
        return 333;
    case 'x':
        return 500;
    default:
        return 556;
    }
}

// The footer as a PDF string in Latin-1, with its width in thousandths of the size.
std::string footerString(const QString &text, int *width)
{
    std::string bytes("(");
    *width = 0;
    for (const char c : text.toLatin1()) {
        *width += helveticaWidth(uchar(c));
        if (c == '(' || c == ')' || c == '\\')
            bytes += '\\';
        bytes += c;
    }
    return bytes + ')';
}

std::string number(double value)
{
    return QByteArray::number(value, 'f', 3).toStdString();
}

// One object as PDF text under its number in the book, a stream with its bytes as they were
// written.
QByteArray objectText(QPDFObjectHandle object)
{
    std::string text = std::to_string(object.getObjectID()) + " 0 obj\n";
    if (object.isStream()) {
        const std::shared_ptr<Buffer> data = object.getRawStreamData();
        QPDFObjectHandle dictionary = object.getDict().shallowCopy();
        dictionary.replaceKey("/Length", QPDFObjectHandle::newInteger(qint64(data->getSize())));
        text += dictionary.unparse() + "\nstream\n";
        text.append(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
        text += "\nendstream";
    } else {
        text += object.unparseResolved();
    }
    text += "\nendobj\n";
    return QByteArray::fromStdString(text);
}

// A cross-reference entry for the byte offset.
QByteArray entry(qint64 offset)
{
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
}

const QByteArray Header("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");

// The first page of the PDF in foreign as a form, in foreign still; nothing when it has none.
// The page's one content stream becomes the form as it is, still compressed as it was written.
std::optional<QPDFObjectHandle> pageAsForm(QPDF &foreign)
{
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(foreign).getAllPages();
    if (pages.empty())
        return std::nullopt;
    QPDFPageObjectHelper page = pages.front();
    QPDFObjectHandle contents = page.getObjectHandle().getKey("/Contents");
    if (!contents.isStream())
        return page.getFormXObjectForPage();
    QPDFObjectHandle dictionary = contents.getDict();
    // No /Type: it is optional for a form, and a notebook of 300 divisions is 4 KB smaller.
    dictionary.removeKey("/Type");
    dictionary.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dictionary.replaceKey("/BBox", page.getMediaBox());
    dictionary.replaceKey("/Resources", page.getAttribute("/Resources", false));
    return contents;
}

// Whether the direct object refers to an indirect one, its /Length aside.
bool refersToOthers(QPDFObjectHandle object, bool isStreamDictionary = false)
{
    if (object.isIndirect())
        return true;
    if (object.isDictionary()) {
        for (const std::string &key : object.getKeys()) {
            if (!(isStreamDictionary && key == "/Length") && refersToOthers(object.getKey(key)))
                return true;
        }
    } else if (object.isArray()) {
        for (int i = 0; i < object.getArrayNItems(); ++i) {
            if (refersToOthers(object.getArrayItem(i)))
                return true;
        }
    }
    return false;
}

// An object that refers to no other, by its text (a stream by its dictionary and its bytes as
// written): two such objects with the same key are the same.
std::optional<QByteArray> leafKey(QPDFObjectHandle object)
{
    if (!object.isIndirect())
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (object.isStream()) {
        if (refersToOthers(object.getDict(), true))
            return std::nullopt;
        QPDFObjectHandle dictionary = object.getDict().shallowCopy();
        dictionary.removeKey("/Length");
        const std::shared_ptr<Buffer> data = object.getRawStreamData();
        hash.addData(QByteArrayView(dictionary.unparse().c_str()));
        hash.addData(QByteArrayView("\0stream\0", 8));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(data->getBuffer()),
                                    qsizetype(data->getSize())));
        return hash.result();
    }
    // Its contents, looked at as a direct object.
    QPDFObjectHandle contents = object.isDictionary() || object.isArray()
        ? object.shallowCopy()
        : QPDFObjectHandle::parse(object.unparseResolved());
    if (refersToOthers(contents))
        return std::nullopt;
    hash.addData(QByteArrayView(contents.unparse().c_str()));
    return hash.result();
}

// Every indirect object root reaches, root among them.
std::vector<QPDFObjectHandle> reached(QPDFObjectHandle root)
{
    std::vector<QPDFObjectHandle> found;
    std::set<QPDFObjGen> seen;
    std::vector<QPDFObjectHandle> waiting {root};
    while (!waiting.empty()) {
        QPDFObjectHandle object = waiting.back();
        waiting.pop_back();
        if (object.isIndirect()) {
            if (!seen.insert(object.getObjGen()).second)
                continue;
            found.push_back(object);
        }
        QPDFObjectHandle container = object.isStream() ? object.getDict() : object;
        if (container.isDictionary()) {
            for (const std::string &key : container.getKeys())
                waiting.push_back(container.getKey(key));
        } else if (container.isArray()) {
            for (int i = 0; i < container.getArrayNItems(); ++i)
                waiting.push_back(container.getArrayItem(i));
        }
    }
    return found;
}

class QpdfBook final : public PdfBook
{
public:
    QpdfBook();
    int keep(const QByteArray &pdf) override;
    bool write(QIODevice &device, const QList<Page> &pages, const QString &title,
               const QString &creator) override;

private:
    struct Document;
    std::unique_ptr<Document> m_document;
};

struct QpdfBook::Document
{
    QPDF pdf;
    QPDFObjectHandle footerFont;
    std::vector<QPDFObjectHandle> forms; // by handle
    std::map<QByteArray, QPDFObjectHandle> shared; // kept streams without references, by leafKey
    // The kept objects as PDF text, in the order of their numbers, which only grow; and their
    // cross-reference entries, offsets counted from the file's start, in runs of numbers.
    QByteArray kept;
    QByteArray keptEntries;
    struct Run
    {
        int first = 0;
        int count = 0;
        qsizetype entriesAt = 0;
    };
    std::vector<Run> runs;

    int lastNumber() { return int(pdf.getObjectCount()); }

    // Every object numbered after last, as PDF text into to, its entry among entries; what was
    // dropped (a passing page) is left out.
    void writeOut(int last, QByteArray &to, qint64 toAt, QByteArray &entries,
                  std::vector<Run> &into)
    {
        const int end = lastNumber();
        for (int number = last + 1; number <= end; ++number) {
            QPDFObjectHandle object = pdf.getObjectByID(number, 0);
            if (object.isNull())
                continue;
            if (into.empty() || into.back().first + into.back().count != number)
                into.push_back({number, 0, entries.size()});
            ++into.back().count;
            entries += entry(toAt + to.size());
            to += objectText(object);
            // Written out once and for all: only its number is needed again.
            if (&to == &kept && object.isStream())
                object.replaceStreamData(std::string(), QPDFObjectHandle::newNull(),
                                         QPDFObjectHandle::newNull());
        }
    }

    // The first page of the PDF copied in as a form; nothing when the bytes are no PDF with a
    // page. qpdf throws on what it cannot read. For a page kept, a stream equal to one kept
    // already is not copied again but referred to, and the new ones are kept for the pages that
    // follow; a passing page is copied whole, to be dropped whole.
    std::optional<QPDFObjectHandle> copyIn(const QByteArray &bytes, bool keep)
    {
        QPDF foreign;
        foreign.setSuppressWarnings(true);
        // The stream data is copied now, so that nothing refers to these bytes afterwards.
        foreign.setImmediateCopyFrom(true);
        foreign.processMemoryFile("page", bytes.constData(), size_t(bytes.size()));
        const std::optional<QPDFObjectHandle> form = pageAsForm(foreign);
        if (!form)
            return std::nullopt;
        const std::vector<QPDFObjectHandle> objects = reached(*form);
        // qpdf knows each stream's length and writes it anew; a length of its own object would
        // be one more object in the book for every stream.
        for (QPDFObjectHandle object : objects) {
            if (object.isStream())
                object.getDict().removeKey("/Length");
        }

        // Each stream already kept is replaced by a mark naming it, before the copy.
        struct Twin
        {
            QByteArray key;
            QPDFObjectHandle kept; // in the book
            QPDFObjectHandle first; // in foreign: the first of its kind on this page, kept after
        };
        std::vector<Twin> twins;
        std::map<QByteArray, std::size_t> onThisPage;
        const auto mark = [&](QPDFObjectHandle child) -> std::optional<QPDFObjectHandle> {
            const std::optional<QByteArray> key = leafKey(child);
            if (!key)
                return std::nullopt;
            std::size_t index = twins.size();
            if (const auto known = shared.find(*key); known != shared.end()) {
                twins.push_back({*key, known->second, {}});
            } else if (const auto met = onThisPage.find(*key); met != onThisPage.end()) {
                if (twins.at(met->second).first.getObjGen() == child.getObjGen())
                    return std::nullopt;
                index = met->second;
            } else {
                onThisPage.emplace(*key, index);
                twins.push_back({*key, {}, child});
                return std::nullopt;
            }
            return QPDFObjectHandle::newName(MarkPrefix + std::to_string(index));
        };
        if (keep) {
            for (QPDFObjectHandle object : objects)
                replaceChildren(object.isStream() ? object.getDict() : object, mark);
        }

        QPDFObjectHandle copied = pdf.copyForeignObject(*form);
        if (!keep)
            return copied;
        for (Twin &twin : twins) {
            if (twin.kept.isInitialized())
                continue;
            // Copied with the rest: the copy is what later pages refer to.
            twin.kept = pdf.copyForeignObject(twin.first);
            shared.emplace(twin.key, twin.kept);
        }
        const auto unmark = [&](QPDFObjectHandle child) -> std::optional<QPDFObjectHandle> {
            if (!child.isName() || child.getName().rfind(MarkPrefix, 0) != 0)
                return std::nullopt;
            return twins.at(std::stoul(child.getName().substr(MarkPrefix.size()))).kept;
        };
        for (QPDFObjectHandle object : reached(copied))
            replaceChildren(object.isStream() ? object.getDict() : object, unmark);
        return copied;
    }

    // A name no writer of PDFs gives: a stream kept, by its place among the twins.
    inline static const std::string MarkPrefix = "/repartix.kept.";

    // Gives each child of the container, and of the direct containers within it, what replace
    // returns for it, if anything.
    template<typename Replace>
    static void replaceChildren(QPDFObjectHandle container, const Replace &replace)
    {
        if (container.isDictionary()) {
            for (const std::string &key : container.getKeys()) {
                QPDFObjectHandle child = container.getKey(key);
                if (const std::optional<QPDFObjectHandle> other = replace(child))
                    container.replaceKey(key, *other);
                else if (!child.isIndirect())
                    replaceChildren(child, replace);
            }
        } else if (container.isArray()) {
            for (int i = 0; i < container.getArrayNItems(); ++i) {
                QPDFObjectHandle child = container.getArrayItem(i);
                if (const std::optional<QPDFObjectHandle> other = replace(child))
                    container.setArrayItem(i, *other);
                else if (!child.isIndirect())
                    replaceChildren(child, replace);
            }
        }
    }
};

QpdfBook::QpdfBook() : m_document(std::make_unique<Document>())
{
    Document &d = *m_document;
    d.pdf.setSuppressWarnings(true);
    d.pdf.emptyPDF();
    // Its own catalog and page tree are never written: the file's are made at each write.
    const int last = d.lastNumber();
    d.footerFont = d.pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    d.writeOut(last, d.kept, Header.size(), d.keptEntries, d.runs);
}

int QpdfBook::keep(const QByteArray &pdf)
{
    Document &d = *m_document;
    const int last = d.lastNumber();
    try {
        const std::optional<QPDFObjectHandle> form = d.copyIn(pdf, true);
        if (!form)
            return -1;
        d.writeOut(last, d.kept, Header.size(), d.keptEntries, d.runs);
        d.forms.push_back(*form);
        return int(d.forms.size()) - 1;
    } catch (const std::exception &) {
        // Whatever was copied before qpdf gave up goes, before it is taken for a kept object.
        for (int number = last + 1; number <= d.lastNumber(); ++number)
            d.pdf.replaceObject(number, 0, QPDFObjectHandle::newNull());
        return -1;
    }
}

bool QpdfBook::write(QIODevice &device, const QList<Page> &pages, const QString &title,
                     const QString &creator)
{
    Document &d = *m_document;
    const int last = d.lastNumber();
    // The passing page's objects go into the book only for this write.
    const auto dropPassing = [&] {
        for (int number = last + 1; number <= d.lastNumber(); ++number)
            d.pdf.replaceObject(number, 0, QPDFObjectHandle::newNull());
    };
    try {
        std::vector<std::optional<QPDFObjectHandle>> passing;
        for (const Page &page : pages) {
            passing.push_back(page.passing.isEmpty() ? std::nullopt
                                                     : d.copyIn(page.passing, false));
            if (!page.passing.isEmpty() && !passing.back()) {
                dropPassing();
                return false;
            }
        }
        const qint64 tailAt = Header.size() + d.kept.size();
        QByteArray tail;
        QByteArray tailEntries;
        std::vector<Document::Run> tailRuns;
        d.writeOut(last, tail, tailAt, tailEntries, tailRuns);
        // The file's own objects, numbered after everything in the book.
        int next = d.lastNumber() + 1;
        dropPassing();
        const auto add = [&](int number, const std::string &text) {
            if (tailRuns.empty() || tailRuns.back().first + tailRuns.back().count != number)
                tailRuns.push_back({number, 0, tailEntries.size()});
            ++tailRuns.back().count;
            tailEntries += entry(tailAt + tail.size());
            tail += QByteArray::fromStdString(std::to_string(number) + " 0 obj\n" + text
                                              + "\nendobj\n");
        };
        const int catalog = next++;
        const int tree = next++;
        const int info = next++;
        const std::string font = std::to_string(d.footerFont.getObjectID()) + " 0 R";
        std::string kids;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const Page &page = pages.at(i);
            std::string forms;
            std::string drawing;
            if (passing.at(std::size_t(i))) {
                forms
                    += "/P " + std::to_string(passing.at(std::size_t(i))->getObjectID()) + " 0 R ";
                drawing += "q /P Do Q\n";
            }
            for (const int handle : page.kept) {
                if (handle < 0 || std::size_t(handle) >= d.forms.size())
                    return false;
                const std::string name = "/B" + std::to_string(handle);
                forms += name + ' ' + std::to_string(d.forms.at(std::size_t(handle)).getObjectID())
                    + " 0 R ";
                drawing += "q " + name + " Do Q\n";
            }
            if (!page.footer.isEmpty()) {
                int width = 0;
                const std::string text = footerString(page.footer, &width);
                const double x = page.footerRight - width * page.footerPoints / 1000;
                drawing += "q " + number(page.footerGrey) + " g BT /Ft " + number(page.footerPoints)
                    + " Tf " + number(x) + ' ' + number(page.footerBaseline) + " Td " + text
                    + " Tj ET Q\n";
            }
            const int contents = next++;
            add(contents,
                "<< /Length " + std::to_string(drawing.size()) + " >>\nstream\n" + drawing
                    + "\nendstream");
            const int pageNumber = next++;
            add(pageNumber,
                "<< /Type /Page /Parent " + std::to_string(tree) + " 0 R /MediaBox [0 0 "
                    + number(page.width) + ' ' + number(page.height)
                    + "] /Resources << /XObject << " + forms + ">> /Font << /Ft " + font
                    + " >> >> /Contents " + std::to_string(contents) + " 0 R >>");
            kids += std::to_string(pageNumber) + " 0 R ";
        }
        add(catalog, "<< /Type /Catalog /Pages " + std::to_string(tree) + " 0 R >>");
        add(tree,
            "<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(pages.size()) + " >>");
        const std::string date = "D:"
            + QDateTime::currentDateTimeUtc()
                  .toString(QStringLiteral("yyyyMMddHHmmss"))
                  .toStdString()
            + 'Z';
        add(info,
            "<< /Title " + QPDFObjectHandle::newUnicodeString(title.toStdString()).unparse()
                + " /Creator " + QPDFObjectHandle::newUnicodeString(creator.toStdString()).unparse()
                + " /Producer "
                + QPDFObjectHandle::newUnicodeString(creator.toStdString()).unparse()
                + " /CreationDate " + QPDFObjectHandle::newString(date).unparse() + " >>");

        QByteArray xref = "xref\n0 1\n0000000000 65535 f \n";
        const auto section = [&xref](const std::vector<Document::Run> &runs,
                                     const QByteArray &entries) {
            for (const Document::Run &run : runs) {
                xref += QByteArray::number(run.first) + ' ' + QByteArray::number(run.count) + '\n';
                xref += QByteArrayView(entries).sliced(run.entriesAt, qsizetype(run.count) * 20);
            }
        };
        section(d.runs, d.keptEntries);
        section(tailRuns, tailEntries);
        xref += "trailer\n<< /Size " + QByteArray::number(next) + " /Root "
            + QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info)
            + " 0 R >>\nstartxref\n" + QByteArray::number(tailAt + tail.size()) + "\n%%EOF\n";
        return device.write(Header) == Header.size() && device.write(d.kept) == d.kept.size()
            && device.write(tail) == tail.size() && device.write(xref) == xref.size();
    } catch (const std::exception &) {
        dropPassing();
        return false;
    }
}

} // namespace

} // namespace repartix

extern "C" __attribute__((visibility("default"))) repartix::PdfBook *repartix_make_pdf_book()
{
    try {
        return new repartix::QpdfBook;
    } catch (const std::exception &) {
        return nullptr;
    }
}
