// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// libFuzzer target: any bytes as a script file, loaded and played a little,
// both as the built-in script would be and as a player's own.
#include "dotinfosource.h"
#include "scriptproblem.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

QString scriptPath;

// The loader's messages are expected here; printing them only slows the run.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    QByteArray path = QDir::tempPath().toLocal8Bit() + "/fuzz-load-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0)
        std::abort();
    close(fd);
    scriptPath = QString::fromLocal8Bit(path);
    std::atexit([] { QFile::remove(scriptPath); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    DotInfoSource source;
    source.load(scriptPath);
    for (int step = 0; step < 5; ++step)
        source.next();
    (void)source.isRepeated();

    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    DotInfoSource own;
    ScriptProblem problem;
    if (!own.loadPlayerScript(&buffer, &problem))
        (void)problem.message();
    for (int step = 0; step < 5; ++step)
        own.next();
    return 0;
}
