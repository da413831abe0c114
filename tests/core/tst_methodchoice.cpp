// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/methodchoice.h"

#include <QStringList>
#include <QTest>

using namespace repartix;

// Registers DivisionMethod with Qt's meta-type system. Without it, QTest could not hold the method
// in a data column, and QFETCH could not read it back.
Q_DECLARE_METATYPE(repartix::DivisionMethod)

namespace {

// "key=text" lines, separated by "|".
NoteTexts textsOf(const QString &lines)
{
    // Each piece becomes one std::string line, the same shape ParseNoteTexts gets from a texts
    // file. SkipEmptyParts drops the empty pieces that a doubled or trailing "|" would make.
    std::vector<std::string> utf8;
    for (const QString &line : lines.split(u'|', Qt::SkipEmptyParts))
        utf8.push_back(line.toStdString());
    return ParseNoteTexts(utf8);
}

// The keys and values named as unknown, "key=value" each, separated by "|".
QString unknownOf(const SetMethod &chosen)
{
    // The entries are joined in the order ChooseSetMethod reports them. A row that expects two,
    // such as "metodo=long|metodo.MX=house", therefore fixes that order as well.
    QStringList named;
    for (const UnknownMethod &unknown : chosen.Unknown)
        named << QString::fromStdString(unknown.Key + '=' + unknown.Value);
    return named.join(u'|');
}

// Latin-American Spanish as the es-419 set names its methods.
const QString LatinAmerica = QStringLiteral(
    "metodo=abreviado|metodo.MX=casita|metodo.AR=abreviado|metodo.UY=abreviado|"
    "metodo.CO=restas|metodo.PE=restas|metodo.VE=restas|metodo.BO=restas|metodo.PY=restas");

} // namespace

class TstMethodChoice : public QObject
{
    Q_OBJECT

private slots:
    void methodOfTheCountry_data();
    void methodOfTheCountry();
};

// The rows check four things: a country's own key, the fallback to the set's plain metodo line,
// the last fallback to the abbreviated method, and which lines are reported as naming no method.
void TstMethodChoice::methodOfTheCountry_data()
{
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("country");
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<QString>("unknown"); // the keys told as naming no method

    // Local names keep each row on one line.
    const auto Abbreviated = DivisionMethod::Abbreviated;
    const auto Subtractions = DivisionMethod::Subtractions;
    const auto Casita = DivisionMethod::Casita;
    // clang-format off
    QTest::newRow("Mexico writes the casita") << LatinAmerica << "MX" << Casita << "";
    QTest::newRow("Argentina the abbreviated method") << LatinAmerica << "AR" << Abbreviated << "";
    QTest::newRow("Uruguay the abbreviated method") << LatinAmerica << "UY" << Abbreviated << "";
    // Each of the five countries gets a row of its own, with the country code written into the
    // row's name.
    for (const char *country : {"CO", "PE", "VE", "BO", "PY"})
        QTest::newRow(qPrintable(QStringLiteral("%1 writes the subtractions").arg(country)))
            << LatinAmerica << country << Subtractions << "";
    QTest::newRow("Chile, without a key of its own, the set's") << LatinAmerica << "CL" << Abbreviated << "";
    QTest::newRow("no country: the set's") << LatinAmerica << "" << Abbreviated << "";
    QTest::newRow("the set's method follows its metodo line")
        << "metodo=restas|metodo.MX=casita" << "CL" << Subtractions << "";
    // Country codes are matched as written, so "mx" does not pick the metodo.MX line.
    QTest::newRow("a country in small letters is not read as one")
        << "metodo=abreviado|metodo.MX=casita" << "mx" << Abbreviated << "";
    QTest::newRow("a set without metodo: the country's")
        << "metodo.MX=casita" << "MX" << Casita << "";
    QTest::newRow("a set without metodo nor its country's: the abbreviated method")
        << "metodo.MX=casita" << "AR" << Abbreviated << "";
    QTest::newRow("no key at all: the abbreviated method") << "cociente.paso=x" << "MX" << Abbreviated << "";
    // "Casita" with a capital letter is not a method's name, so values are matched as written too.
    // The reported entry keeps the value exactly as it appeared in the texts.
    QTest::newRow("a country's value that names no method: the set's, told")
        << "metodo=restas|metodo.MX=Casita" << "MX" << Subtractions << "metodo.MX=Casita";
    QTest::newRow("another country's wrong value is told too")
        << "metodo=restas|metodo.MX=casa|metodo.PE=restas" << "PE" << Subtractions << "metodo.MX=casa";
    QTest::newRow("a wrong metodo with a right country's: the country's, the wrong one told")
        << "metodo=long|metodo.MX=casita" << "MX" << Casita << "metodo=long";
    QTest::newRow("both wrong: the abbreviated method, both told")
        << "metodo=long|metodo.MX=house" << "MX" << Abbreviated << "metodo=long|metodo.MX=house";
    // A key with nothing after the dot is reported even when no country is asked for, so reporting
    // does not depend on the country chosen.
    QTest::newRow("a country key without a country after the dot is told, never chosen")
        << "metodo=restas|metodo.=casa" << "" << Subtractions << "metodo.=casa";
    // clang-format on
}

void TstMethodChoice::methodOfTheCountry()
{
    QFETCH(QString, texts);
    QFETCH(QString, country);
    QFETCH(DivisionMethod, method);
    QFETCH(QString, unknown);

    // An empty country column reaches ChooseSetMethod as an empty std::string, which is the "no
    // country" case.
    const SetMethod chosen = ChooseSetMethod(textsOf(texts), country.toStdString());
    QCOMPARE(chosen.Method, method);
    // An empty unknown column means nothing was reported as naming no method.
    QCOMPARE(unknownOf(chosen), unknown);
}

QTEST_APPLESS_MAIN(TstMethodChoice)
#include "tst_methodchoice.moc"
