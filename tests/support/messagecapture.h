// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace repartix::test {

// While it lives, the program's lines for standard error (its Qt warnings) are collected here,
// one line each, instead of being printed.
class MessageCapture
{
public:
    MessageCapture() : m_previous(qInstallMessageHandler(&MessageCapture::collect))
    {
        s_lines = &m_lines;
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    bool isCapturing() const { return s_lines == &m_lines; }
    // What was collected so far, each line ended by a line feed; collecting goes on.
    QByteArray take() { return std::exchange(m_lines, {}); }

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (s_lines && type != QtDebugMsg && type != QtInfoMsg)
            s_lines->append(message.toUtf8() + '\n');
    }

    inline static QByteArray *s_lines = nullptr;
    QtMessageHandler m_previous;
    QByteArray m_lines;
};

} // namespace repartix::test
