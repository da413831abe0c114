// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/notebook/notebook.h"

#include "platform/storage/replacefile.h"

#include <QFileInfo>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

namespace repartix {

Notebook::Notebook(QString folder, NotebookWords words, NoteTexts texts)
    : m_path(folder + QLatin1Char('/') + QLatin1String(FileName))
    , m_words(std::move(words))
    , m_texts(std::move(texts))
{ }

void Notebook::add(NotebookDivision division)
{
    if (division.tiles.isEmpty() && !division.board.isNull()) {
        division.tiles = m_tiles.cut(division.board);
        division.board = QImage();
    }
    m_divisions.append(std::move(division));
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
            m_path,
            [&](QIODevice &device) {
                return writeNotebookPdf(m_divisions, made, device, &m_tiles, m_words, m_texts);
            },
            &error);
    }
#ifdef __GLIBC__
    // A notebook is built whole in memory, several megabytes for a long run; the allocator would
    // otherwise keep that peak for the rest of the run.
    malloc_trim(0);
#endif
    if (ok) {
        m_wroteFile = true;
        m_written = int(m_divisions.size());
        return true;
    }
    qWarning("repartix: the notebook %s could not be written: %s", qPrintable(m_path),
             qPrintable(error));
    return false;
}

} // namespace repartix
