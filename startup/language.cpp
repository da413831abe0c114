// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/language.h"

#include "core/languagechoice.h"
#include "core/methodchoice.h"
#include "platform/support/diagnostics.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace repartix {

namespace {

// A set exists when idioma/CODE beside the program is a folder. What the folder holds is not
// checked, so an empty folder still counts.
bool hasSet(const QString &programFolder, const std::string &code)
{
    return QFileInfo(programFolder + QStringLiteral("/idioma/") + QString::fromStdString(code))
        .isDir();
}

// Every method in AllMethods, in that order, comma-separated, for the "there are:" part of the
// problem messages.
QString methodNames()
{
    QStringList names;
    for (const DivisionMethod method : AllMethods)
        names.append(QString::fromUtf8(MethodName(method)));
    return names.join(QStringLiteral(", "));
}

} // namespace

QStringList availableLanguages(const QString &programFolder)
{
    // The default is always listed, even without a folder of its own. It is not added twice, and
    // sorting means it need not come first.
    QStringList sets {QLatin1String(DefaultLanguage)};
    const QStringList folders = QDir(programFolder + QStringLiteral("/idioma"))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        // A folder whose name normalizedLanguageCode would change is left out, so each code listed
        // is already in the form that the checks below use.
        if (normalizedLanguageCode(folder.toStdString()) == folder.toStdString()
            && folder != QLatin1String(DefaultLanguage))
            sets.append(folder);
    }
    sets.sort();
    return sets;
}

QString chooseTextLanguage(const QString &programFolder,
                           const std::optional<std::string> &requested)
{
    const HasLanguageSet has
        = [&programFolder](const std::string &code) { return hasSet(programFolder, code); };
    // A requested code is normalized first. It is accepted when it is the default or has a folder;
    // otherwise the problem is reported with the sets there are, and the default is used.
    if (requested) {
        const std::string code = normalizedLanguageCode(*requested);
        if (!code.empty() && (code == DefaultLanguage || has(code)))
            return QString::fromStdString(code);
        reportProblem(QStringLiteral("no language set \"%1\"; there are: %2")
                          .arg(printableValue(QString::fromStdString(*requested)),
                               availableLanguages(programFolder).join(QStringLiteral(", "))));
        return QLatin1String(DefaultLanguage);
    }
    // Without a request, chooseLanguage picks from the desktop's languages, taking only codes that
    // hasSet finds.
    return QString::fromStdString(chooseLanguage(desktopLanguages(), has));
}

std::vector<std::string> desktopLanguages()
{
    std::vector<std::string> languages;
    for (const QString &language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

void installQtTexts(QApplication &application, const QString &language)
{
    // Qt ships no texts of its own in Galician, Basque or Portugal's Portuguese.
    QStringList names {QString(language).replace(u'-', u'_')};
    if (language == QLatin1String("gl") || language == QLatin1String("eu"))
        names << QStringLiteral("es");
    else if (language == QLatin1String("pt"))
        names << QStringLiteral("pt_BR");

    // Parented to the application, so an installed translator stays for the whole run. Only the
    // first file that loads is installed; when none loads, the translator is deleted and Qt's
    // built-in texts stay.
    auto *qtTexts = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &name : names) {
        if (qtTexts->load(QStringLiteral("qtbase_") + name, folder)) {
            QApplication::installTranslator(qtTexts);
            return;
        }
    }
    delete qtTexts;
}

DivisionMethod chooseMethod(const LanguageSet &language, const NoteTexts &texts,
                            const std::optional<std::string> &requested,
                            const std::vector<std::string> &desktop)
{
    // Each unknown method that ChooseSetMethod reports from the set's explicaciones.txt is
    // reported with its key. The method from the set and the desktop's country is still used.
    const SetMethod chosen
        = ChooseSetMethod(texts, desktopCountry(desktop, language.code().toStdString()));
    for (const UnknownMethod &unknown : chosen.Unknown)
        reportProblem(QStringLiteral("%1: no method \"%2\" for %3; there are: %4")
                          .arg(language.filePath(QStringLiteral("explicaciones.txt")),
                               printableValue(QString::fromStdString(unknown.Value)),
                               printableValue(QString::fromStdString(unknown.Key)), methodNames()));
    const DivisionMethod method = chosen.Method;
    if (!requested)
        return method;
    // A method asked for by a known name overrides the set's method. An unknown name is reported,
    // and the set's method is returned.
    if (const std::optional<DivisionMethod> known = MethodNamed(*requested))
        return *known;
    reportProblem(QStringLiteral("no method \"%1\"; there are: %2; the language set's, %3, is used")
                      .arg(printableValue(QString::fromStdString(*requested)), methodNames(),
                           QString::fromUtf8(MethodName(method))));
    return method;
}

} // namespace repartix
