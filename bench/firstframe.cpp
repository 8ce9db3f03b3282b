// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// Preloaded into a program under measurement: at the first frame that Qt
// hands to the display it writes the wall-clock time and the resident memory
// to $FIRSTFRAME_OUT and, with FIRSTFRAME_EXIT=1, ends the program there.
// With $FIRSTFRAME_LINES it also appends to that file the wall-clock time of
// every frame that is the first to show a label's new text: the next line of
// the game's script, for the click-latency benchmark; with $FIRSTFRAME_PRESSES
// the time each mouse press (or double click) reaches a graphics view.
#include <QBackingStore>
#include <QGraphicsView>
#include <QLabel>
#include <QPoint>
#include <QRegion>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace {

long residentKiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

bool newTextPending = false;

void appendNow(const char *variable)
{
    if (const char *out = std::getenv(variable)) {
        if (FILE *file = std::fopen(out, "a")) {
            std::fprintf(file, "%lld\n", nowNs());
            std::fclose(file);
        }
    }
}

void reportNewText()
{
    newTextPending = false;
    appendNow("FIRSTFRAME_LINES");
}

void reportFirstFrame()
{
    const long long now = nowNs();
    if (const char *out = std::getenv("FIRSTFRAME_OUT")) {
        if (FILE *file = std::fopen(out, "w")) {
            std::fprintf(file, "%lld %ld\n", now, residentKiB());
            std::fclose(file);
        }
    }
    if (const char *exitNow = std::getenv("FIRSTFRAME_EXIT"); exitNow && exitNow[0] == '1')
        _exit(0);
}

} // namespace

// Stands in for Qt's own and passes every call on to it.
void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    using Flush = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);
    static const auto real = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    real(this, region, window, offset);
    if (newTextPending)
        reportNewText();
    static bool first = true;
    if (first) {
        first = false;
        reportFirstFrame();
    }
}

// Stands in for Qt's own: notes that the next frame shows new text.
void QLabel::setText(const QString &text)
{
    using SetText = void (*)(QLabel *, const QString &);
    static const auto real = reinterpret_cast<SetText>(dlsym(RTLD_NEXT, "_ZN6QLabel7setTextERK7QString"));
    real(this, text);
    newTextPending = true;
}

// Stands in for Qt's own, reached through the game window's vtable.
void QGraphicsView::mousePressEvent(QMouseEvent *event)
{
    using Press = void (*)(QGraphicsView *, QMouseEvent *);
    static const auto real =
        reinterpret_cast<Press>(dlsym(RTLD_NEXT, "_ZN13QGraphicsView15mousePressEventEP11QMouseEvent"));
    appendNow("FIRSTFRAME_PRESSES");
    real(this, event);
}

// A second click within the double-click interval arrives as this instead.
void QGraphicsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    using Press = void (*)(QGraphicsView *, QMouseEvent *);
    static const auto real =
        reinterpret_cast<Press>(dlsym(RTLD_NEXT, "_ZN13QGraphicsView21mouseDoubleClickEventEP11QMouseEvent"));
    appendNow("FIRSTFRAME_PRESSES");
    real(this, event);
}
