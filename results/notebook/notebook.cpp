// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/notebook/notebook.h"

#include "core/pupils.h"
#include "platform/storage/replacefile.h"

#include <QFileInfo>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

namespace repartix {

Notebook::Notebook(QString folder, NotebookWords words, NoteTexts texts)
    : m_path(folder + QLatin1Char('/') + fileNameFor(words.Pupil))
    , m_pdf(std::move(words), std::move(texts))
{ }

QString Notebook::fileNameFor(const QString &pupil)
{
    if (pupil.isEmpty())
        return QLatin1String(FileName);
    return QStringLiteral("cuaderno-") + QString::fromStdString(PupilFileName(pupil.toStdString()))
        + QStringLiteral(".pdf");
}

void Notebook::add(const NotebookDivision &division)
{
    m_pdf.add(division);
}

bool Notebook::write(const QDateTime &made)
{
    QString error;
    const QFileInfo target(m_path);
    bool ok = false;
    if (target.isSymLink() || (target.exists() && !(m_wroteFile && target.isFile()))) {
        error = QStringLiteral("a file this run did not write is in its place");
    } else {
        ok = replaceFile(
            m_path, [&](QIODevice &device) { return m_pdf.write(made, device); }, &error);
    }
#ifdef __GLIBC__
    // Drawing a block and writing the file leave freed memory behind on the writer's heap; the
    // allocator would otherwise keep it for the rest of the run.
    malloc_trim(0);
#endif
    if (ok) {
        m_wroteFile = true;
        m_written = m_pdf.count();
        return true;
    }
    qWarning("repartix: the notebook %s could not be written: %s", qPrintable(m_path),
             qPrintable(error));
    return false;
}

} // namespace repartix
