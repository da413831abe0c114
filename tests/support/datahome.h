// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace repartix::test {

// While it lives, the user's home and data folder (HOME, XDG_DATA_HOME) are a temporary folder,
// so that nothing the program keeps per user reaches the account running the tests. The previous
// values come back when it goes.
class TemporaryDataHome
{
public:
    TemporaryDataHome()
        : m_savedHome(qgetenv("HOME"))
        , m_savedDataHome(qgetenv("XDG_DATA_HOME"))
        , m_hadHome(qEnvironmentVariableIsSet("HOME"))
        , m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder()));
    }
    ~TemporaryDataHome()
    {
        restore("HOME", m_hadHome, m_savedHome);
        restore("XDG_DATA_HOME", m_hadDataHome, m_savedDataHome);
    }
    TemporaryDataHome(const TemporaryDataHome &) = delete;
    TemporaryDataHome &operator=(const TemporaryDataHome &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString dataFolder() const { return m_dir.filePath(QStringLiteral("share")); }
    QString recordFile() const { return dataFolder() + QStringLiteral("/repartix/registro.csv"); }

private:
    static void restore(const char *name, bool wasSet, const QByteArray &value)
    {
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QTemporaryDir m_dir;
    QByteArray m_savedHome;
    QByteArray m_savedDataHome;
    bool m_hadHome;
    bool m_hadDataHome;
};

} // namespace repartix::test
