// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotinfosource.h"
#include "quibbet.h"
#include "quibbetaccessible.h"
#include "scene.h"
#include "scriptproblem.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGraphicsItem>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// Long enough for several 10 ms polls.
constexpr int severalTicksMs = 80;

DotInfoSource scriptOf(QByteArray xml)
{
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    DotInfoSource script;
    ScriptProblem problem;
    script.loadPlayerScript(&buffer, &problem);
    return script;
}

// A centred dot, the pinpoint and a dodge, each with its own line.
DotInfoSource everyKind()
{
    return scriptOf("<q><s><dottype>0</dottype><text>centred</text></s>"
                    "<s><dottype>1</dottype><text>pinpoint</text></s>"
                    "<s><dottype>2</dottype><text>dodging</text></s>"
                    "<s><dottype>0</dottype><text/></s></q>");
}

QString firstEntryText()
{
    DotInfoSource source;
    source.load(QStringLiteral(":/data.xml"));
    return source.next().text;
}

// A player's own script from its bytes, as --script or a link hands it over.
bool loadPlayerScript(QByteArray xml, DotInfoSource *script)
{
    QBuffer buffer(&xml);
    ScriptProblem problem;
    return buffer.open(QIODevice::ReadOnly) && script->loadPlayerScript(&buffer, &problem);
}

struct Verdict {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Closes the window as the player would and answers the box, if one comes,
// with its Ok button.
Verdict closeAndAnswer(Quibbet &window)
{
    Verdict verdict;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&verdict] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || verdict.shown)
            return;
        verdict = {true, box->windowTitle(), box->text(), box->standardButtons()};
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
    });
    watcher.start(10);
    window.close();
    return verdict;
}

// What a label draws of itself, without any background.
QImage textOnWhite(QLabel &label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestQuibbet : public QObject
{
    Q_OBJECT

private slots:
    void startsAsTheGameWindow();
    void setTextReplacesOnlyTheText();
    void labelSpeaksInAKaiFace();
    void clickThroughTheLabelReachesTheDot();
    void closingBeforeTheWrapShowsNothing();
    void closingAfterTheWrapDeclaresVictory();
    void screenReadersFindTheLineAndTheDot();
    void observersHearEachStepAndMove();
    void playsAPlayersScript();
    void pressesWithoutAPointer_data();
    void pressesWithoutAPointer();
    void focusRingFollowsTheDot_data();
    void focusRingFollowsTheDot();
    void markupShowsAsWritten_data();
    void markupShowsAsWritten();
    void burstOfClicksLosesNoneAndDoublesNone();
    void theKaiFaceStaysInTheLine();
};

void TestQuibbet::startsAsTheGameWindow()
{
    Quibbet window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Ostra Quibbet"));
    QCOMPARE(window.size(), QSize(640, 480));
    QCOMPARE(window.minimumSize(), QSize(640, 480));
    QCOMPARE(window.maximumSize(), QSize(640, 480));

    auto *label = window.findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), firstEntryText());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->styleSheet(), QStringLiteral("font-family: 標楷體; font-size: 20px;"));

    // The dot sits at the centre of the view, the text below it.
    const QList<QGraphicsItem *> items = window.items();
    QCOMPARE(items.size(), 1);
    const QPoint dotCentre = window.mapFromScene(items.first()->sceneBoundingRect().center());
    const QPoint viewCentre = window.viewport()->rect().center();
    QVERIFY((dotCentre - viewCentre).manhattanLength() <= 2);
    QCOMPARE(items.first()->boundingRect().size().toSize(), QSize(51, 51));
    const QRect labelInViewport(window.viewport()->mapFrom(&window, label->geometry().topLeft()),
                                label->size());
    QVERIFY(labelInViewport.top() > dotCentre.y() + 25);
    QVERIFY(labelInViewport.bottom() < window.viewport()->height());
}

void TestQuibbet::setTextReplacesOnlyTheText()
{
    Quibbet window;
    auto *label = window.findChild<QLabel *>();
    const QList<QGraphicsItem *> before = window.items();

    for (const QString &text : {QStringLiteral("kill -9 $$"), QString(), QStringLiteral("  呀~  ")}) {
        window.setText(text);
        QCOMPARE(label->text(), text);
        QCOMPARE(window.items(), before);
        QCOMPARE(label->styleSheet(), QStringLiteral("font-family: 標楷體; font-size: 20px;"));
    }
}

void TestQuibbet::labelSpeaksInAKaiFace()
{
    const QString kai = QStringLiteral("AR PL UKai TW");
    if (!QFontDatabase::families().contains(kai))
        QSKIP("fonts-arphic-ukai is not installed");

    Quibbet window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *label = window.findChild<QLabel *>();
    QCOMPARE(QFontInfo(label->font()).family(), kai);
    QCOMPARE(QFontInfo(label->font()).pixelSize(), 20);

    // And it draws with it: the same line set in that face by name looks the same.
    QLabel reference(label->text());
    QFont font(kai);
    font.setPixelSize(20);
    reference.setFont(font);
    reference.setAlignment(Qt::AlignCenter);
    reference.resize(label->size());
    QCOMPARE(textOnWhite(*label), textOnWhite(reference));
}

void TestQuibbet::clickThroughTheLabelReachesTheDot()
{
    Quibbet window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *label = window.findChild<QLabel *>();
    auto *scene = window.findChild<Scene *>();

    // Put a dot right under the text, where the label covers the view.
    const QPoint underText = label->geometry().center();
    const QPointF scenePoint = window.mapToScene(window.viewport()->mapFrom(&window, underText));
    scene->clear();
    scene->addEllipse(QRectF(scenePoint - QPointF(25, 25), QSizeF(50, 50)))
        ->setFlag(QGraphicsItem::ItemIsSelectable);

    QWidget *hit = window.childAt(underText);
    QCOMPARE(hit, window.viewport());
    const QString before = label->text();
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, underText));
    QTRY_VERIFY(label->text() != before);
}

void TestQuibbet::closingBeforeTheWrapShowsNothing()
{
    Quibbet window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<Scene *>()->nextDot();

    const Verdict verdict = closeAndAnswer(window);
    QVERIFY(!verdict.shown);
    QVERIFY(!window.isVisible());
}

void TestQuibbet::closingAfterTheWrapDeclaresVictory()
{
    Quibbet window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *scene = window.findChild<Scene *>();
    auto *label = window.findChild<QLabel *>();
    while (!scene->isRepeated())
        scene->nextDot();
    QCOMPARE(label->text(), firstEntryText());

    const Verdict verdict = closeAndAnswer(window);
    QVERIFY(verdict.shown);
    QCOMPARE(verdict.title, QStringLiteral("I win!"));
    QCOMPARE(verdict.text, QStringLiteral("哈哈，果然說重覆的話你就會把我關掉~~"));
    QCOMPARE(verdict.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!window.isVisible());
}

// What a screen reader walks: the window holds the line on screen and the
// dot, whose box is where the dot is drawn.
void TestQuibbet::screenReadersFindTheLineAndTheDot()
{
    QuibbetAccessible::install();
    Quibbet window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(view);
    QCOMPARE(view->role(), QAccessible::Window);
    QCOMPARE(view->childCount(), 2);
    QAccessibleInterface *line = view->child(0);
    QAccessibleInterface *dot = view->child(1);
    QVERIFY(line && dot);
    QCOMPARE(line->role(), QAccessible::StaticText);
    QCOMPARE(line->text(QAccessible::Name), firstEntryText());
    QCOMPARE(dot->role(), QAccessible::Button);
    // Named by its line, described as what it is.
    QCOMPARE(dot->text(QAccessible::Name), firstEntryText());
    QCOMPARE(dot->text(QAccessible::Description), QStringLiteral("紅點"));
    QVERIFY(dot->state().focusable);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(dot->state().focused);
    QCOMPARE(view->focusChild(), dot);
    QVERIFY(dot->actionInterface());
    QCOMPARE(dot->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(dot->parent(), view);
    QCOMPARE(view->indexOfChild(line), 0);
    QCOMPARE(view->indexOfChild(dot), 1);

    // The first dot is centred: 50 units and its pen, in the middle of the view.
    const QRect box = dot->rect();
    const QPoint middle = window.viewport()->mapToGlobal(window.viewport()->rect().center());
    QVERIFY2(qAbs(box.center().x() - middle.x()) <= 1 && qAbs(box.center().y() - middle.y()) <= 1,
             qPrintable(QStringLiteral("the dot's box is centred at %1,%2").arg(box.center().x()).arg(box.center().y())));
    QVERIFY(box.width() >= 50 && box.width() <= 52);
    QCOMPARE(view->childAt(middle.x(), middle.y()), dot);
}

// What the page's layer hears: each line with the dot that speaks it, in its
// new place at once, and the dot's place again when the window moves.
void TestQuibbet::observersHearEachStepAndMove()
{
    Quibbet window(everyKind());
    QList<QPair<QString, QRect>> steps;
    connect(&window, &Quibbet::lineChanged, &window,
            [&](const QString &text) { steps.append({text, window.dotOnScreen()}); });
    QList<QRect> moves;
    connect(&window, &Quibbet::dotMoved, &window, [&] { moves.append(window.dotOnScreen()); });
    QSignalSpy focused(&window, &Quibbet::focused);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(focused.count(), 1);

    QRect before = window.dotOnScreen();
    for (const QString &line : {QStringLiteral("pinpoint"), QStringLiteral("dodging")}) {
        window.pressDot();
        QTRY_COMPARE(window.text(), line);
        // Heard once, with the new dot in its place already.
        QCOMPARE(steps, (QList<QPair<QString, QRect>>{{line, window.dotOnScreen()}}));
        QVERIFY(steps.first().second != before);
        before = steps.first().second;
        steps.clear();
    }

    const QRect dodged = window.dotOnScreen();
    moves.clear();
    window.move(window.pos() + QPoint(30, 20));
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last(), dodged.translated(30, 20));
    QVERIFY(steps.isEmpty());
    QCOMPARE(focused.count(), 1);
}

void TestQuibbet::playsAPlayersScript()
{
    QByteArray xml("<q><s><dottype>1</dottype><text>mine</text></s>"
                   "<s><dottype>2</dottype><text>all mine</text></s><s><dottype>0</dottype><text/></s></q>");
    DotInfoSource script;
    QVERIFY(loadPlayerScript(xml, &script));

    Quibbet window(script);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(640, 480));
    auto *label = window.findChild<QLabel *>();
    auto *scene = window.findChild<Scene *>();
    QCOMPARE(label->text(), QStringLiteral("mine"));
    // The pinpoint: 5 units and its pen.
    QCOMPARE(window.items().first()->boundingRect().size().toSize(), QSize(6, 6));
    scene->nextDot();
    QCOMPARE(label->text(), QStringLiteral("all mine"));
    QVERIFY(!scene->isRepeated());
    scene->nextDot();
    QCOMPARE(label->text(), QStringLiteral("mine"));

    const Verdict verdict = closeAndAnswer(window);
    QVERIFY(verdict.shown);
    QCOMPARE(verdict.text, QStringLiteral("哈哈，果然說重覆的話你就會把我關掉~~"));
}

void TestQuibbet::markupShowsAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bold") << QStringLiteral("<b>hi</b>");
    QTest::newRow("image") << QStringLiteral("<img src=\"file:///usr/share/pixmaps/debian-logo.png\">");
    QTest::newRow("coloured, in Chinese") << QStringLiteral("<font color=red>紅點</font>說");
    QTest::newRow("an entity") << QStringLiteral("&lt;b&gt; &amp; &#x1F600;");
    QTest::newRow("a whole page") << QStringLiteral("<html><body><h1>big</h1></body></html>");
}

// Whatever a script's line holds, the label draws its characters: the same
// picture as a plain label with that text, in the label's own face.
void TestQuibbet::markupShowsAsWritten()
{
    QFETCH(QString, text);
    QString escaped = text.toHtmlEscaped();
    QByteArray xml = "<q><s><dottype>0</dottype><text>" + escaped.toUtf8() + "</text></s><s><dottype>0</dottype><text/></s></q>";
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    DotInfoSource script;
    ScriptProblem problem;
    QVERIFY2(script.loadPlayerScript(&buffer, &problem), qPrintable(problem.message()));

    Quibbet window(script);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *label = window.findChild<QLabel *>();
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);

    QLabel reference;
    reference.setTextFormat(Qt::PlainText);
    reference.setText(text);
    reference.setFont(label->font());
    reference.setAlignment(label->alignment());
    reference.resize(label->size());
    QCOMPARE(textOnWhite(*label), textOnWhite(reference));
}

void TestQuibbet::pressesWithoutAPointer_data()
{
    QTest::addColumn<int>("key"); // 0: the screen reader's press action
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("presses");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("press action") << 0 << Qt::KeyboardModifiers() << true;
    QTest::newRow("Ctrl+Return, not a press") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("a letter, not a press") << int(Qt::Key_A) << Qt::KeyboardModifiers() << false;
}

// Every way to press the dot without a pointer is a click: it selects the
// dot, the next tick moves on, once, through every kind of dot.
void TestQuibbet::pressesWithoutAPointer()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, presses);
    QuibbetAccessible::install();
    Quibbet window(everyKind());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The keyboard is the dot's from the start.
    QCOMPARE(QApplication::focusWidget(), &window);
    auto *scene = window.findChild<Scene *>();
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&window);

    const QStringList lines{"centred", "pinpoint", "dodging", "centred"};
    for (int step = 1; step < lines.size(); ++step) {
        if (key)
            QTest::keyClick(&window, Qt::Key(key), modifiers);
        else
            view->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.text(), lines.at(step - 1));
        if (!presses) {
            QVERIFY(scene->selectedItems().isEmpty());
            QTest::qWait(severalTicksMs);
            QCOMPARE(window.text(), lines.at(0));
            return;
        }
        QCOMPARE(scene->selectedItems().size(), 1);
        QTRY_COMPARE(window.text(), lines.at(step));
        QTest::qWait(severalTicksMs);
        QCOMPARE(window.text(), lines.at(step));
    }
    QVERIFY(scene->isRepeated());
}

void TestQuibbet::focusRingFollowsTheDot_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("focused");
    QTest::newRow("centred") << 0 << true;
    QTest::newRow("pinpoint") << 1 << true;
    QTest::newRow("dodging") << 2 << true;
    QTest::newRow("centred, focus elsewhere") << 0 << false;
    QTest::newRow("dodging, focus elsewhere") << 2 << false;
}

// The whole view against what is meant, pixel by pixel: white, the red dot,
// and with the focus a grey ring 4 px clear of the dot's rim, 2 px wide,
// wherever the dot is and however small. Edges may blend their two sides
// (a curve drawn smooth as a polygon, within a pixel and a half of its rim).
void TestQuibbet::focusRingFollowsTheDot()
{
    QFETCH(int, steps);
    QFETCH(bool, focused);
    QWidget elsewhere;
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    Quibbet window(everyKind(), &elsewhere);
    elsewhere.resize(window.size());
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    auto *scene = window.findChild<Scene *>();
    for (int i = 0; i < steps; ++i)
        scene->nextDot();
    // Moved there with the focus on it, whose ring must not stay behind.
    if (!focused)
        elsewhere.setFocus();
    QCOMPARE(window.hasFocus(), focused);
    QTest::qWait(severalTicksMs);

    // What the window shows, after the partial repaints of each step, and
    // not a fresh rendering of it.
    const QRect inside(window.viewport()->mapTo(&elsewhere, QPoint()), window.viewport()->size());
    const QImage picture = window.screen()->grabWindow(elsewhere.winId()).toImage().copy(inside).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), window.viewport()->size());
    const QRectF box = window.items().first()->sceneBoundingRect();
    const QPointF centre = window.viewportTransform().map(box.center());
    const qreal rim = box.width() / 2;
    const qreal ringIn = rim + 4;
    const qreal ringOut = ringIn + 2;
    const QColor grey(0x55, 0x55, 0x55);
    // The line lies over the view, as the label draws it on white.
    auto *label = window.findChild<QLabel *>();
    const QRect line(window.viewport()->mapFrom(&window, label->geometry().topLeft()), label->size());
    const QImage words = textOnWhite(*label).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!line.intersects(QRectF(centre, QSizeF()).adjusted(-ringOut - 1, -ringOut - 1, ringOut + 1, ringOut + 1).toAlignedRect()));
    int ringPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (line.contains(x, y)) {
                QVERIFY2(pixel == words.pixelColor(x - line.x(), y - line.y()),
                         qPrintable(QStringLiteral("the line's %1,%2 is %3").arg(x).arg(y).arg(pixel.name())));
                continue;
            }
            const qreal d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            const auto where = QStringLiteral("%1,%2 (%3 from the centre) is %4")
                                   .arg(x).arg(y).arg(d).arg(pixel.name());
            if (d < rim - 1.5) {
                QVERIFY2(pixel == QColor(Qt::red), qPrintable(where));
            } else if (d <= rim + 1) {
                QVERIFY2(pixel.red() == 255 && pixel.green() == pixel.blue(), qPrintable(where));
            } else if (focused && d > ringIn - 1 && d < ringOut + 1) {
                QVERIFY2(pixel.red() == pixel.green() && pixel.green() == pixel.blue() && pixel.red() >= grey.red(),
                         qPrintable(where));
                // Its middle is solid enough to see.
                if (std::abs(d - (ringIn + ringOut) / 2) < 0.5) {
                    QVERIFY2(pixel.red() <= 0xa0, qPrintable(where));
                    ++ringPixels;
                }
            } else {
                QVERIFY2(pixel == QColor(Qt::white), qPrintable(where));
            }
        }
    }
    if (focused)
        QVERIFY(ringPixels > 20);
}

void TestQuibbet::burstOfClicksLosesNoneAndDoublesNone()
{
    // Ten centred dots, so every click of the burst lands on one.
    QByteArray xml("<q>");
    for (int i = 0; i < 10; ++i)
        xml += "<s><dottype>0</dottype><text>" + QByteArray::number(i) + "</text></s>";
    xml += "</q>";
    DotInfoSource script;
    QVERIFY(loadPlayerScript(xml, &script));

    Quibbet window(script);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *scene = window.findChild<Scene *>();
    QSignalSpy steps(scene, &Scene::textChanged);
    const QPoint dot = window.viewport()->rect().center();

    // Clicks 5 ms apart, twice a tick: a click on a dot not yet taken is a
    // press of its own and must give exactly one step; one on the dot its
    // tick has still to take adds nothing.
    int presses = 0;
    for (int i = 0; i < 40; ++i) {
        if (scene->selectedItems().isEmpty())
            ++presses;
        QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, dot);
        QTest::qWait(5);
    }
    QTRY_VERIFY(scene->selectedItems().isEmpty());
    QTest::qWait(30);
    QCOMPARE(steps.count(), presses);
    QVERIFY2(presses < 40, "no click fell within a tick that had a press waiting");
}

// The game's face rules are for its line: the box and the rest of Qt keep
// the system's own face, with its spacing and its Arabic.
void TestQuibbet::theKaiFaceStaysInTheLine()
{
#if !defined(Q_OS_LINUX)
    QSKIP("the rules are fontconfig's, on Linux");
#endif
    Quibbet window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QFontInfo(window.findChild<QLabel *>()->font()).family(), QStringLiteral("AR PL UKai TW"));
    // Nor the faces that stand behind it: a colour emoji face as the box's
    // own would leave each letter to a fallback.
    for (const QFont &font : {QApplication::font(), QApplication::font("QMessageBox")}) {
        const QString family = QFontInfo(font).family();
        QVERIFY2(!family.contains(u"Kai") && !family.contains(u"Emoji"), qPrintable(family));
    }
}

QTEST_MAIN(TestQuibbet)
#include "tst_quibbet.moc"
