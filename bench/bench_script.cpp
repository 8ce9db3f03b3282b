// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// In-process costs of the script and the scene, with Google Benchmark.
#include "dotinfosource.h"
#include "scene.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir *scripts = nullptr;

// A script of the built-in script's shape: every kind of dot, CR LF line
// ends, one line of Chinese per entry.
QString scriptOf(int entries)
{
    const QString path = scripts->filePath(QStringLiteral("script-%1.xml").arg(entries));
    if (QFile::exists(path))
        return path;
    QByteArray xml = "<quibbet>\r\n";
    for (int i = 0; i < entries; ++i) {
        xml += "\t<state>\r\n\t    <dottype>" + QByteArray::number(i % 3) + "</dottype>\r\n\t    <text>第"
               + QByteArray::number(i) + "句：拜託不要再點我了。</text>\r\n\t</state>\r\n";
    }
    xml += "</quibbet>\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void load(benchmark::State &state)
{
    const QString path = scriptOf(int(state.range(0)));
    for (auto _ : state) {
        DotInfoSource source;
        source.load(path);
        benchmark::DoNotOptimize(source);
    }
    state.SetComplexityN(state.range(0));
}

// The floor under load: Qt's DOM parser reading the same file, nothing more.
// Not inlined, so that callgrind can count it by name.
Q_NEVER_INLINE bool parseOnly(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument document;
    return document.setContent(&file);
}

void bareParse(benchmark::State &state)
{
    const QString path = scriptOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(parseOnly(path));
    state.SetComplexityN(state.range(0));
}

void next(benchmark::State &state)
{
    DotInfoSource source;
    source.load(QStringLiteral(":/data.xml"));
    for (auto _ : state)
        benchmark::DoNotOptimize(source.next());
}

void nextDot(benchmark::State &state)
{
    Scene scene;
    for (auto _ : state)
        scene.nextDot();
}

BENCHMARK(load)->Arg(163)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(bareParse)->Arg(163)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(next);
BENCHMARK(nextDot);

} // namespace

int main(int argc, char *argv[])
{
    // The scene needs an application object; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    scripts = &dir;

    // "--once load|parse N": one call on a script of N entries, for callgrind
    // to count the instructions of (bench/run does).
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--once")) {
        const QString path = scriptOf(args.at(3).toInt());
        if (args.at(2) == QLatin1String("load"))
            DotInfoSource().load(path);
        else
            parseOnly(path);
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
