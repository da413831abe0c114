// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/notebook/pdfbook.h"

#include "platform/support/diagnostics.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace repartix {

std::unique_ptr<PdfBook> loadPdfBook()
{
    const QString beside = QCoreApplication::applicationDirPath()
        + QStringLiteral("/" REPARTIX_NOTEBOOK_MODULE_FILE);
    // dlopen itself, not QLibrary: a bare name is then looked for along this executable's own run
    // path, which the build points at its program folder. Never unloaded: the book's code must
    // outlive every book made.
    void *module = QFileInfo(beside).isFile()
        ? ::dlopen(QFile::encodeName(beside).constData(), RTLD_NOW | RTLD_LOCAL)
        : ::dlopen(REPARTIX_NOTEBOOK_MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
    const auto make
        = module ? reinterpret_cast<MakePdfBook>(::dlsym(module, MakePdfBookSymbol)) : nullptr;
    PdfBook *book = make ? make() : nullptr;
    if (!book) {
        const char *why = ::dlerror();
        reportProblem(QStringLiteral("%1: the notebook's module could not be loaded (%2); no "
                                     "notebook is written")
                          .arg(beside, QString::fromLocal8Bit(why ? why : "no book made")));
    }
    return std::unique_ptr<PdfBook>(book);
}

} // namespace repartix
