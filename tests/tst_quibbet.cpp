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
#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGraphicsItem>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QString firstEntryText()
{
    DotInfoSource source;
    source.load(QStringLiteral(":/data.xml"));
    return source.next().text;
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
    void playsAPlayersScript();
    void markupShowsAsWritten_data();
    void markupShowsAsWritten();
    void burstOfClicksLosesNoneAndDoublesNone();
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
    QCOMPARE(dot->role(), QAccessible::Graphic);
    QCOMPARE(dot->text(QAccessible::Name), QStringLiteral("紅點"));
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

void TestQuibbet::playsAPlayersScript()
{
    QByteArray xml("<q><s><dottype>1</dottype><text>mine</text></s>"
                   "<s><dottype>2</dottype><text>all mine</text></s><s><dottype>0</dottype><text/></s></q>");
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    DotInfoSource script;
    ScriptProblem problem;
    QVERIFY(script.loadPlayerScript(&buffer, &problem));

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

void TestQuibbet::burstOfClicksLosesNoneAndDoublesNone()
{
    // Ten centred dots, so every click of the burst lands on one.
    QByteArray xml("<q>");
    for (int i = 0; i < 10; ++i)
        xml += "<s><dottype>0</dottype><text>" + QByteArray::number(i) + "</text></s>";
    xml += "</q>";
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    DotInfoSource script;
    ScriptProblem problem;
    QVERIFY(script.loadPlayerScript(&buffer, &problem));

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

QTEST_MAIN(TestQuibbet)
#include "tst_quibbet.moc"
