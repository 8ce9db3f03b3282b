// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects what the code under test sends to Qt's message handler, so a test
// can say which messages appeared and that no others did.
class MessageLog
{
public:
    MessageLog() { previous = qInstallMessageHandler(&MessageLog::record); }
    ~MessageLog() { qInstallMessageHandler(previous); }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    // Messages since the last take, in order, critical ones as they are and
    // any other kind marked with its level; the log starts afresh.
    QStringList take()
    {
        QStringList taken;
        taken.swap(messages());
        return taken;
    }

private:
    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }

    static void record(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        messages().append(type == QtCriticalMsg ? message : QStringLiteral("[level %1] %2").arg(type).arg(message));
    }

    QtMessageHandler previous;
};
