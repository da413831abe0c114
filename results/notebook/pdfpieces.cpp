// SPDX-License-Identifier: GPL-3.0-or-later
// Reading QPdfWriter's one-page files back as forms, and writing a PDF of kept forms. Only what
// QPdfWriter writes is read: a classic cross-reference table, numbered objects, no object streams.
#include "results/notebook/pdfpieces.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QIODevice>
#include <algorithm>
#include <cctype>
#include <map>

namespace repartix {

namespace {

// The catalog, the page tree and the document's information have fixed numbers and are written
// anew each time; the footer's font is the first object kept.
constexpr int CatalogNumber = 1;
constexpr int PagesNumber = 2;
constexpr int InfoNumber = 3;
// The constructor keeps the font before anything else, and m_next starts at FirstKept, so the font
// takes number 4. The two constants must stay equal, because each page's resources name
// FooterFontNumber directly.
constexpr int FooterFontNumber = 4;
constexpr int FirstKept = 4;

// Header.size() is the offset of the first kept object. Every entry in m_xref, and tailStart in
// write, counts from the end of these bytes.
const QByteArray Header("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");

// PDF's whitespace characters, NUL included. The scanners below use it to find where a number or
// key ends.
bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A reference "n 0 R" whose R is at r: the first digit's index and n, or -1.
qsizetype referenceAt(const QByteArray &text, qsizetype r, int *number)
{
    // Walks back from R over whitespace, a lone 0, whitespace and digits. An R followed by a
    // letter or digit belongs to a longer word and is refused. For "/F1 12 0 R" with r at the R,
    // it returns the index of the 1 in 12 and sets number to 12. "10 R" fails because the
    // character before the 0 is not whitespace.
    if (text.at(r) != 'R' || (r + 1 < text.size() && std::isalnum(uchar(text.at(r + 1)))))
        return -1;
    qsizetype i = r - 1;
    if (i < 0 || !isSpace(text.at(i)))
        return -1;
    while (i >= 0 && isSpace(text.at(i)))
        --i;
    if (i < 0 || text.at(i) != '0')
        return -1;
    --i;
    if (i < 0 || !isSpace(text.at(i)))
        return -1;
    while (i >= 0 && isSpace(text.at(i)))
        --i;
    const qsizetype end = i + 1;
    while (i >= 0 && isDigit(text.at(i)))
        --i;
    const qsizetype start = i + 1;
    // No digits, or digits preceded by a letter, digit or dot (as in "1.5 0 R"), is no reference.
    if (start == end || (i >= 0 && (std::isalnum(uchar(text.at(i))) || text.at(i) == '.')))
        return -1;
    bool ok = false;
    *number = text.mid(start, end - start).toInt(&ok);
    return ok ? start : -1;
}

// Every reference's number in the text, in order.
QList<int> references(const QByteArray &text)
{
    QList<int> found;
    for (qsizetype r = text.indexOf('R'); r >= 0; r = text.indexOf('R', r + 1)) {
        int number = 0;
        if (referenceAt(text, r, &number) >= 0)
            found.append(number);
    }
    return found;
}

// The text with each reference's number given by to.
QByteArray renumbered(const QByteArray &text, const QHash<int, int> &to)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    qsizetype copied = 0;
    for (qsizetype r = text.indexOf('R'); r >= 0; r = text.indexOf('R', r + 1)) {
        int number = 0;
        const qsizetype start = referenceAt(text, r, &number);
        if (start < 0)
            continue;
        // Copies up to the old number, then writes the new one followed by a single-space " 0 R".
        // With to {12 → 9}, "/F1 12 0 R >>" becomes "/F1 9 0 R >>".
        out.append(text.constData() + copied, start - copied);
        out.append(QByteArray::number(to.value(number, 0)));
        out.append(" 0 R");
        // Moving copied past the R makes both the next copy and the final tail copy start after
        // this reference.
        copied = r + 1;
    }
    out.append(text.constData() + copied, text.size() - copied);
    return out;
}

// The number after key ("/Length 12", "/Contents 7 0 R"), and whether it is a reference.
std::optional<int> numberAfter(const QByteArray &dictionary, const QByteArray &key,
                               bool *isReference = nullptr)
{
    // Tries each occurrence of key in turn. The first one followed by whitespace decides, and when
    // no digits follow it, as with an inline "/Resources <<", the answer is nothing.
    for (qsizetype at = dictionary.indexOf(key); at >= 0; at = dictionary.indexOf(key, at + 1)) {
        qsizetype i = at + key.size();
        // "/Length" must not match "/Length1".
        if (i >= dictionary.size() || !isSpace(dictionary.at(i)))
            continue;
        while (i < dictionary.size() && isSpace(dictionary.at(i)))
            ++i;
        const qsizetype start = i;
        while (i < dictionary.size() && isDigit(dictionary.at(i)))
            ++i;
        if (i == start)
            return std::nullopt;
        const int number = dictionary.mid(start, i - start).toInt();
        if (isReference) {
            // Only the next eight bytes are looked at. "/Length 12 0 R" gives 12 with isReference
            // true; "/Length 12 /Filter" gives 12 with false.
            const QByteArray rest = dictionary.mid(i, 8).simplified();
            *isReference = rest.startsWith("0 R");
        }
        return number;
    }
    return std::nullopt;
}

QByteArray entry(qsizetype offset)
{
    // Each entry is 20 bytes: ten zero-padded offset digits, generation 00000, the in-use mark n
    // and a two-byte end of line. Offset 1234 gives "0000001234 00000 n \n".
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
}

// The stream bytes are written unchanged, so the dictionary's /Length must already match them.
void appendObject(QByteArray &to, int number, const QByteArray &dictionary,
                  const QByteArray *stream)
{
    to.append(QByteArray::number(number));
    to.append(" 0 obj\n");
    to.append(dictionary);
    if (stream) {
        to.append("\nstream\n");
        to.append(*stream);
        to.append("\nendstream");
    }
    to.append("\nendobj\n");
}

// A text string as UTF-16 with its byte-order mark, which every reader takes.
QByteArray textString(const QString &text)
{
    // Each UTF-16 code unit becomes four upper-case hex digits, so "Ab" gives <FEFF00410062>.
    // Characters outside the basic plane come out as their two surrogate units.
    QByteArray bytes("<FEFF");
    for (const QChar c : text)
        bytes.append(QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper());
    return bytes + '>';
}

// Helvetica's advance widths, thousandths of the size, for the footer's characters.
int helveticaWidth(uchar c)
{
    // Digits, and any character not listed, count as 556.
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
QByteArray footerString(const QString &text, int *width)
{
    QByteArray bytes("(");
    *width = 0;
    for (const char c : text.toLatin1()) {
        *width += helveticaWidth(uchar(c));
        if (c == '(' || c == ')' || c == '\\')
            bytes.append('\\');
        bytes.append(c);
    }
    return bytes + ')';
}

} // namespace

std::optional<PdfForm> PdfForm::read(const QByteArray &pdf)
{
    // The cross-reference table: where each object starts.
    const qsizetype startXref = pdf.lastIndexOf("startxref");
    if (startXref < 0)
        return std::nullopt;
    const QList<QByteArray> tail = pdf.mid(startXref + 9, 32).simplified().split(' ');
    bool ok = false;
    const qsizetype xrefAt = tail.value(0).toLongLong(&ok);
    // The offset after startxref must point at an "xref" keyword lying before it, so a file whose
    // table is a cross-reference stream, or an offset of 0, is refused.
    if (!ok || xrefAt <= 0 || xrefAt >= startXref || !pdf.mid(xrefAt).startsWith("xref"))
        return std::nullopt;
    const qsizetype trailerAt = pdf.indexOf("trailer", xrefAt);
    if (trailerAt < 0)
        return std::nullopt;
    // The words between xref and trailer form subsections: a first number and a count, then count
    // triples of offset, generation and n or f. "0 3 0000000000 65535 f 0000000015 00000 n
    // 0000000080 00000 n" gives starts {15→1, 80→2}, and the free entry is dropped.
    const QList<QByteArray> words
        = pdf.mid(xrefAt + 4, trailerAt - xrefAt - 4).simplified().split(' ');
    // Ordered by offset, so that each object's text can end where the next one begins.
    std::map<qsizetype, int> starts; // offset -> number
    for (qsizetype i = 0; i + 1 < words.size();) {
        const int first = words.at(i).toInt();
        const int count = words.at(i + 1).toInt();
        i += 2;
        for (int k = 0; k < count && i + 2 < words.size(); ++k, i += 3) {
            if (words.at(i + 2) == "n")
                starts[words.at(i).toLongLong()] = first + k;
        }
    }

    // Each object's text runs to the next object or the table.
    struct Raw
    {
        QByteArray dictionary;
        QByteArray stream;
        bool hasStream = false;
    };
    QHash<int, Raw> raw;
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        const auto next = std::next(it);
        const qsizetype end = next == starts.cend() ? xrefAt : next->first;
        // An offset of 0, an end past the file, or an end not beyond the start fails the whole
        // read.
        if (it->first <= 0 || end > pdf.size() || end <= it->first)
            return std::nullopt;
        const QByteArray text = pdf.mid(it->first, end - it->first);
        const qsizetype open = text.indexOf(" obj");
        const qsizetype close = text.lastIndexOf("endobj");
        if (open < 0 || close < open)
            return std::nullopt;
        Raw object;
        QByteArray body = text.mid(open + 4, close - open - 4);
        // The dictionary ends at the last >> before the first "stream", and a stream is taken only
        // when nothing but whitespace lies between the two. An object without a stream keeps its
        // whole body, such as a bare length "1234", as its dictionary.
        const qsizetype dictionaryEnd = body.lastIndexOf(">>", body.indexOf("stream"));
        const qsizetype streamWord = body.indexOf("stream", std::max<qsizetype>(dictionaryEnd, 0));
        if (dictionaryEnd >= 0 && streamWord >= 0
            && body.mid(dictionaryEnd + 2, streamWord - dictionaryEnd - 2).trimmed().isEmpty()) {
            object.hasStream = true;
            object.dictionary = body.left(dictionaryEnd + 2).trimmed();
            // Skips the end of line after the keyword. The bytes kept still run to endobj,
            // endstream included, until /Length cuts them below.
            qsizetype data = streamWord + 6;
            if (body.mid(data, 2) == "\r\n")
                data += 2;
            else if (body.mid(data, 1) == "\n")
                ++data;
            object.stream = body.mid(data);
        } else {
            object.dictionary = body.trimmed();
        }
        raw.insert(it->second, object);
    }
    // Streams cut to their length, which may be an object of its own, then written in place.
    for (auto it = raw.begin(); it != raw.end(); ++it) {
        if (!it->hasStream)
            continue;
        // This runs only after every object has been read, since an indirect /Length may name an
        // object that comes later in the file.
        bool indirect = false;
        const std::optional<int> length = numberAfter(it->dictionary, "/Length", &indirect);
        if (!length)
            return std::nullopt;
        const qsizetype bytes
            = indirect ? raw.value(*length).dictionary.trimmed().toLongLong(&ok) : *length;
        // A length longer than the bytes up to endobj, or an indirect one whose object is not a
        // number, fails the read.
        if ((indirect && !ok) || bytes < 0 || bytes > it->stream.size())
            return std::nullopt;
        it->stream.truncate(bytes);
        // "/Length 9 0 R", with object 9 holding 1234, becomes "/Length 1234". The copied stream
        // then no longer needs object 9, and if it has no other references it can be kept once
        // with its equals.
        if (indirect) {
            const QByteArray reference = QByteArray::number(*length) + " 0 R";
            const qsizetype at = it->dictionary.indexOf("/Length");
            const qsizetype referenceAt = it->dictionary.indexOf(reference, at);
            if (referenceAt < 0)
                return std::nullopt;
            it->dictionary.replace(referenceAt, reference.size(), QByteArray::number(bytes));
        }
    }

    // The page, and its drawing as a form with the page's resources.
    int pageNumber = -1;
    for (auto it = raw.cbegin(); it != raw.cend(); ++it) {
        // The letter check keeps "/Type /Pages" out, since the byte eleven on from the match is
        // its s.
        const qsizetype type = it->dictionary.indexOf("/Type /Page");
        if (type >= 0
            && (type + 11 >= it->dictionary.size()
                || !std::isalpha(uchar(it->dictionary.at(type + 11)))))
            pageNumber = it.key();
    }
    if (pageNumber < 0)
        return std::nullopt;
    const QByteArray &page = raw.value(pageNumber).dictionary;
    // Both must be given as references. An inline resources dictionary yields nothing here, and
    // the file is refused.
    const std::optional<int> contents = numberAfter(page, "/Contents");
    const std::optional<int> resources = numberAfter(page, "/Resources");
    const qsizetype box = page.indexOf("/MediaBox");
    const qsizetype boxEnd = page.indexOf(']', box);
    if (!contents || !resources || !raw.contains(*contents) || !raw.value(*contents).hasStream
        || box < 0 || boxEnd < 0)
        return std::nullopt;
    PdfForm form;
    // The box is copied as text from [ to ], for example "[ 0 0 595 842 ]", and becomes the form's
    // bounding box.
    form.mediaBox = page.mid(page.indexOf('[', box), boxEnd - page.indexOf('[', box) + 1);
    const Raw &drawing = raw.value(*contents);
    // The page's content stream becomes the form and keeps its object number, so append renumbers
    // it like any other object. Only a Flate filter is carried over, and /Length is the size after
    // cutting.
    QByteArray dictionary = "<<\n/Type /XObject\n/Subtype /Form\n/BBox " + form.mediaBox
        + "\n/Resources " + QByteArray::number(*resources) + " 0 R\n";
    if (drawing.dictionary.contains("/FlateDecode"))
        dictionary += "/Filter /FlateDecode\n";
    dictionary += "/Length " + QByteArray::number(drawing.stream.size()) + "\n>>";
    // The form goes first: append returns the new number of the first object as the handle, and
    // never merges that object with another.
    form.objects.append({*contents, dictionary, drawing.stream, true});

    // Everything the resources reach, once each.
    QList<int> waiting {*resources};
    QHash<int, bool> seen {{*contents, true}};
    while (!waiting.isEmpty()) {
        const int number = waiting.takeFirst();
        if (seen.contains(number))
            continue;
        seen.insert(number, true);
        const auto found = raw.constFind(number);
        if (found == raw.cend())
            return std::nullopt;
        form.objects.append({number, found->dictionary, found->stream, found->hasStream});
        // Only dictionaries are searched, so bytes inside streams are never taken for references.
        waiting.append(references(found->dictionary));
    }
    return form;
}

PdfPieces::PdfPieces() : m_next(FirstKept)
{
    // Appended without a digest table, so the font is never merged with a later object. Its local
    // number 0 maps to FirstKept.
    PdfForm font;
    font.objects.append(
        {0,
         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
         {},
         false});
    // The font needs no reference of its own: it is the first object kept, number 4.
    append(font, m_body, m_xref, m_next, Header.size(), nullptr);
}

int PdfPieces::keep(const PdfForm &form)
{
    return append(form, m_body, m_xref, m_next, Header.size(), &m_shared);
}

int PdfPieces::append(const PdfForm &form, QByteArray &body, QByteArray &xref, int &next,
                      qsizetype bodyStart, QHash<QByteArray, int> *shared) const
{
    // Numbers first, since objects refer to those after them; an object without references
    // already kept, or met earlier in this form, takes that one's number.
    QHash<int, int> to;
    QHash<QByteArray, int> local;
    QList<QByteArray> digests(form.objects.size());
    QList<bool> fresh(form.objects.size(), true);
    for (qsizetype i = 0; i < form.objects.size(); ++i) {
        const PdfForm::Object &object = form.objects.at(i);
        // Only objects after the first that refer to nothing are hashed. The zero byte between
        // dictionary and stream keeps different splits of the same bytes from hashing alike.
        if (i > 0 && references(object.dictionary).isEmpty()) {
            QCryptographicHash hash(QCryptographicHash::Sha1);
            hash.addData(object.dictionary);
            hash.addData(QByteArrayView("\0", 1));
            hash.addData(object.stream);
            digests[i] = hash.result();
            // Numbers start at 4, so 0 means unknown. m_shared is consulted even when shared is
            // null, so a passing form in write reuses an equal object already kept.
            const int known = m_shared.value(digests.at(i), local.value(digests.at(i)));
            if (known > 0) {
                to.insert(object.number, known);
                fresh[i] = false;
                continue;
            }
            local.insert(digests.at(i), next);
        }
        // Merged objects take no number, so the fresh ones get consecutive numbers in list order.
        // The second loop writes them in that same order, which puts each cross-reference entry
        // where its number expects it.
        to.insert(object.number, next++);
    }
    for (qsizetype i = 0; i < form.objects.size(); ++i) {
        if (!fresh.at(i))
            continue;
        const PdfForm::Object &object = form.objects.at(i);
        const int number = to.value(object.number);
        // The offset is where the object will stand in the file: bodyStart is Header.size() for
        // kept forms and tailStart in write.
        xref.append(entry(bodyStart + body.size()));
        appendObject(body, number, renumbered(object.dictionary, to),
                     object.hasStream ? &object.stream : nullptr);
        // Digests are recorded only for fresh objects and only when shared is given, as keep does.
        // A write leaves m_shared as it was.
        if (shared && !digests.at(i).isEmpty())
            shared->insert(digests.at(i), number);
    }
    return to.value(form.objects.value(0).number);
}

bool PdfPieces::write(QIODevice &device, const QList<Page> &pages, const QString &title,
                      const QString &creator) const
{
    // Everything made by this write follows the kept body. m_body and m_xref are written as they
    // stand, never copied into the tail.
    const qsizetype tailStart = Header.size() + m_body.size();
    QByteArray tail;
    QByteArray tailXref;
    // Passing forms and pages are numbered after the kept objects, and those numbers are forgotten
    // when the write ends.
    int next = m_next;
    QByteArray kids;
    for (const Page &page : pages) {
        QList<int> forms;
        for (const PdfForm &form : page.passing)
            forms.append(append(form, tail, tailXref, next, tailStart, nullptr));
        forms.append(page.kept);
        QByteArray drawing;
        QByteArray names;
        for (const int form : forms) {
            // Each form is named by its number, /Fm12 for object 12. Each is drawn between q and
            // Q, so one form's graphics state does not reach the next.
            const QByteArray name = "/Fm" + QByteArray::number(form);
            drawing += "q " + name + " Do Q\n";
            names += name + ' ' + QByteArray::number(form) + " 0 R ";
        }
        if (!page.footer.isEmpty()) {
            int width = 0;
            const QByteArray text = footerString(page.footer, &width);
            // Right-aligned at footerRight: "12" is 1112 thousandths, so at 9 points with
            // footerRight 560 it starts at 560 − 10.008 = 549.99.
            const double x = page.footerRight - width * page.footerPoints / 1000;
            drawing += "q " + QByteArray::number(page.footerGrey, 'f', 3) + " g BT /Ft "
                + QByteArray::number(page.footerPoints, 'f', 2) + " Tf "
                + QByteArray::number(x, 'f', 2) + ' '
                + QByteArray::number(page.footerBaseline, 'f', 2) + " Td " + text + " Tj ET Q\n";
        }
        const int drawingNumber = next++;
        tailXref.append(entry(tailStart + tail.size()));
        // The page's drawing is uncompressed, so its /Length is simply the size of the operators
        // above.
        appendObject(tail, drawingNumber,
                     "<< /Length " + QByteArray::number(drawing.size()) + " >>", &drawing);
        const int pageNumber = next++;
        tailXref.append(entry(tailStart + tail.size()));
        // Every page names the footer font in its resources, whether or not it has a footer.
        appendObject(tail, pageNumber,
                     "<<\n/Type /Page\n/Parent " + QByteArray::number(PagesNumber)
                         + " 0 R\n/MediaBox " + page.mediaBox + "\n/Resources << /XObject << "
                         + names + ">> /Font << /Ft " + QByteArray::number(FooterFontNumber)
                         + " 0 R >> >>\n/Contents " + QByteArray::number(drawingNumber)
                         + " 0 R\n>>",
                     nullptr);
        kids += QByteArray::number(pageNumber) + " 0 R\n";
    }

    // The catalog, page tree and information are written after the pages they list. Their entries
    // go to fixedXref for the first subsection, in number order 1, 2, 3.
    QByteArray fixedXref;
    fixedXref.append(entry(tailStart + tail.size()));
    appendObject(tail, CatalogNumber,
                 "<<\n/Type /Catalog\n/Pages " + QByteArray::number(PagesNumber) + " 0 R\n>>",
                 nullptr);
    fixedXref.append(entry(tailStart + tail.size()));
    appendObject(tail, PagesNumber,
                 "<<\n/Type /Pages\n/Kids [\n" + kids + "]\n/Count "
                     + QByteArray::number(pages.size()) + "\n>>",
                 nullptr);
    fixedXref.append(entry(tailStart + tail.size()));
    appendObject(
        tail, InfoNumber,
        "<<\n/Title " + textString(title) + "\n/Creator " + textString(creator) + "\n/Producer "
            + textString(creator) + "\n/CreationDate (D:"
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
            + "Z)\n>>",
        nullptr);

    const qsizetype xrefAt = tailStart + tail.size();
    // There are three subsections: 0 to 3 with the free head entry, the kept objects from
    // FirstKept, and this write's objects from m_next. With m_next 30 and two pages without
    // passing forms, they are "0 4", "4 26" and "30 4", and /Size is 34.
    tail += "xref\n0 " + QByteArray::number(FirstKept) + "\n0000000000 65535 f \n" + fixedXref;
    // The table is split across buffers: tail ends with the kept subsection's header, m_xref
    // supplies its entries, and ending carries the rest. The order of the writes below therefore
    // matters.
    tail += QByteArray::number(FirstKept) + ' ' + QByteArray::number(m_next - FirstKept) + '\n';
    QByteArray ending = QByteArray::number(m_next) + ' ' + QByteArray::number(next - m_next) + '\n'
        + tailXref + "trailer\n<<\n/Size " + QByteArray::number(next) + "\n/Root "
        + QByteArray::number(CatalogNumber) + " 0 R\n/Info " + QByteArray::number(InfoNumber)
        + " 0 R\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    // Stops at the first short write and returns false, leaving whatever was already written on
    // the device.
    return device.write(Header) == Header.size() && device.write(m_body) == m_body.size()
        && device.write(tail) == tail.size() && device.write(m_xref) == m_xref.size()
        && device.write(ending) == ending.size();
}

} // namespace repartix
