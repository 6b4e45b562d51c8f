// Sending the reader's rating: the consent question, the request as a local server receives
// it, the time text, the reading of the server's answer and the window's behaviour while
// requests run.
#include "build_settings.h"
#include "local_http_server.h"
#include "menu_fixture.h"
#include "ratings/rating.h"
#include "ratings/submission.h"
#include "shell/controls.h"
#include "shell/errors.h"

#include <QApplication>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Expected texts of the single message shown after each rating attempt: answers() expects `sent`
// only when the server's reply is accepted and `notSent` for every other ending.
const QString sent = QStringLiteral("Ocena została wysłana, dziękujemy!");
const QString notSent = QStringLiteral("Ocena nie została wysłana - sprawdź połączenie internetowe");

// A program that offers the reader's stars.
Entry rated(const QString &name)
{
    // Setting `ocenared` to this value is what each test relies on to have the reader's stars
    // shown for the program; the name is used unchanged, so blanks around it reach the tree
    // caption and the consent question.
    Entry e;
    e.name = name;
    e.ocenared = QStringLiteral("6");
    return e;
}

// A started window on a disc of the given programs, its ratings going to a local server.
struct RatingBench {
    MenuFixture menu;
    LocalHttpServer server;

    // Writes one group holding the given programs, then starts the server and the window. The
    // server address is set only after `menu.start()` because the form exists only from then;
    // false from either start ends the calling test through QVERIFY.
    bool start(const QList<Entry> &entries)
    {
        QString items;
        for (const Entry &e : entries)
            items += xml::item(e);
        menu.disc.writeCatalogue(xml::catalogue(xml::group(QStringLiteral("Grupa"), items)));
        if (!server.start() || !menu.start())
            return false;
        form().ratingSender().setServer(server.baseAddress());
        return true;
    }
    TForm1 &form() { return *menu.form; }

    // True only when a tree node has this caption and choosing it made the title visible, which
    // shows the program's details are on screen.
    bool select(const QString &caption)
    {
        QTreeWidgetItem *node = menu.node(caption);
        form().mainmenu->setCurrentItem(node);
        return node && form().tytul->isVisible();
    }

    // Points at the reader's stars at X and clicks there, as a reader does.
    void rate(int x)
    {
        // Pointing decides the stars (as tested: x 0 gives 1, 10 gives 2, 30 gives 3, 40 or 45
        // gives 4, 60 gives 5); ratingZeroSendsNothing shows a click with no pointing before it
        // sends nothing.
        QTest::mouseMove(form().Label11, QPoint(2, 2)); // a move to the same place would not count
        QTest::mouseMove(form().gwTwoja, QPoint(x, 8));
        QTest::mouseClick(form().gwTwoja, Qt::LeftButton, Qt::NoModifier, QPoint(x, 8));
    }
};

// The query of a request line split into its keys and raw (still encoded) values.
struct Query {
    // Filled by parse(): `keys` and `values` are parallel lists, one entry per `&`-separated pair
    // in request order, so index 1 is always the second pair.
    QByteArray path;
    QList<QByteArray> keys;
    QList<QByteArray> values;
};

// Splits on spaces to take the request target; that works because encoded values carry spaces as
// %20. Example: "GET /log.php?ocena=4&nazwa=A%20B HTTP/1.1" gives path "/log.php", keys ocena and
// nazwa, values "4" and "A%20B".
Query parse(const QByteArray &requestLine)
{
    Query q;
    const QByteArray target = requestLine.split(' ').value(1);
    const qsizetype question = target.indexOf('?');
    q.path = target.left(question);
    for (const QByteArray &pair : target.mid(question + 1).split('&')) {
        const qsizetype equals = pair.indexOf('=');
        q.keys << pair.left(equals);
        q.values << pair.mid(equals + 1);
    }
    return q;
}

QString decoded(const QByteArray &value)
{
    // Undoes the percent encoding and then reads the bytes as windows-1250, the code page the
    // title is expected in; a value sent in another encoding would come back with wrong letters
    // and fail the comparison.
    QStringDecoder windows1250("windows-1250");
    return windows1250.decode(QByteArray::fromPercentEncoding(value));
}

} // namespace

class RatingTest : public QObject {
    Q_OBJECT
private slots:
    void timeText_data();
    void timeText();
    void titleOutsideTheEncoding();
    void consent();
    void requestOnTheWire_data();
    void requestOnTheWire();
    void answers_data();
    void answers();
    void clickWhileRequestRuns();
    void ratingZeroSendsNothing();
    void windowClosedWhileRequestRuns();
};

void RatingTest::timeText_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("text");
    // The year keeps two digits ("09", "00") while month, day, hour, minute and second drop
    // leading zeros; fields are joined by dots in the order year, month, day, hour, minute,
    // second.
    QTest::newRow("last second of 2009") << QDateTime(QDate(2009, 12, 31), QTime(23, 59, 59)) << "09.12.31.23.59.59";
    QTest::newRow("no leading zeros") << QDateTime(QDate(2010, 4, 7), QTime(9, 5, 3)) << "10.4.7.9.5.3";
    QTest::newRow("year 2000 at midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << "00.1.1.0.0.0";
}

void RatingTest::timeText()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, text);
    QCOMPARE(ratings::timeText(moment), text);
}

void RatingTest::titleOutsideTheEncoding()
{
    // The build's chosen rating encoding must be one Qt can encode to; otherwise every real
    // request would fail, so this is checked before the explicit windows-1250 case below.
    QVERIFY2(QStringEncoder(buildSettings::ratingEncoding).isValid(), buildSettings::ratingEncoding);

    // Letters the code page cannot hold are sent as "?", one each, never dropped or widened
    // into bytes of another encoding; the code page's own letters keep their single byte.
    const QDateTime moment(QDate(2010, 4, 7), QTime(9, 5, 3));
    const QByteArray address = ratings::requestAddress("http://oceny.example/", 4, QStringLiteral("Ω ż 中 \U0001F600 €"),
                                                       moment, "windows-1250");
    QCOMPARE(address, QByteArray("http://oceny.example/log.php?ocena=4&nazwa=%3F%20%BF%20%3F%20%3F%20%80"
                                 "&czas=10.4.7.9.5.3&wydanie=042010"));

    // An encoding name Qt does not know is reported as a MenuError thrown from requestAddress, not
    // as a silently empty or unencoded title.
    QVERIFY_THROWS_EXCEPTION(MenuError, ratings::requestAddress("http://x/", 1, QStringLiteral("A"), moment,
                                                                "no-such-encoding"));
}

void RatingTest::consent()
{
    RatingBench bench;
    // The first name has blanks on both sides to show the question quotes it untrimmed, while the
    // second program tests that consent carries over.
    QVERIFY(bench.start({rated(QStringLiteral("  Notatnik+  ")), rated(QStringLiteral("Kalkulator"))}));
    FakeDialogs &dialogs = bench.menu.dialogs;
    QVERIFY(bench.select(QStringLiteral("  Notatnik+  ")));

    // No: nothing is sent, and the next click asks again.
    dialogs.answerYes = false;
    // At x 30 the question names 3 stars; with No answered, the server must get nothing.
    bench.rate(30);
    QCOMPARE(dialogs.questions.size(), 1);
    QCOMPARE(dialogs.questions.first(),
             QStringLiteral("Wysyłanie oceny|Twoja ocena: 3 dla programu   Notatnik+   zostanie wysłana do redakcji.\n"
                            "Wszystkie wysłane dane są anonimowe, ale pozwolą nam przygotować jeszcze ciekawsze "
                            "materiały na DVD.\n"
                            "Można wysłać kilka ocen dla tego samego programu, weźmiemy pod uwagę tylko ostatnią "
                            "wysłaną ocenę.\n"
                            "Jeśli pojawi się ostrzeżenie zapory ogniowej, zezwól temu programowi połączyć się z "
                            "serwerem przez Internet.\n"
                            "Czy chcesz wysłać ocenę?"));

    // Yes sends in the same click.
    dialogs.answerYes = true;
    bench.rate(60);
    QCOMPARE(dialogs.questions.size(), 2);
    QVERIFY(dialogs.questions.last().startsWith(QStringLiteral("Wysyłanie oceny|Twoja ocena: 5 dla programu ")));
    // QTRY waits because the request runs asynchronously; the click returns before the answer
    // arrives.
    QTRY_COMPARE(dialogs.messages, QStringList{sent});
    QCOMPARE(bench.server.requestLines.size(), 1); // the No sent nothing
    QCOMPARE(parse(bench.server.requestLines.first()).values.first(), QByteArray("5"));

    // Once given, consent holds for the run, for other programs too.
    QVERIFY(bench.select(QStringLiteral("Kalkulator")));
    bench.rate(10);
    QTRY_COMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.questions.size(), 2);
    QCOMPARE(bench.server.requestLines.size(), 2);
    // Value 1 is `nazwa`; decoding it shows the second program's own name was sent, without a new
    // question.
    QCOMPARE(decoded(parse(bench.server.requestLines.last()).values.at(1)), QStringLiteral("Kalkulator"));
    QVERIFY(dialogs.errors.isEmpty());
}

void RatingTest::requestOnTheWire_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<QByteArray>("stars");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("title");

    QTest::newRow("plain") << "Total Commander" << 30 << QByteArray("3") << "Total Commander"
                           << "Total Commander";
    // The title sent is trimmed of blanks and the tab while the caption on screen keeps them, so
    // `shown` and `title` differ only in this row.
    QTest::newRow("blanks and a tab around") << "  Total Commander \t" << 0 << QByteArray("1")
                                             << "  Total Commander \t" << "Total Commander";
    const QString long52 = QStringLiteral("Edytor zdjęć i grafiki wektorowej dla całej rodziny!");
    // A 52-character name is shown and sent as its first 51 characters followed by "[..]".
    QTest::newRow("52 characters, shown shortened") << long52 << 60 << QByteArray("5")
                                                    << long52.left(51) + QStringLiteral("[..]")
                                                    << long52.left(51) + QStringLiteral("[..]");
    // Characters that mean something in a query (&, =, #, +, ?, /, a literal "%20") must arrive
    // percent-encoded so parse() still finds exactly four pairs, and Polish letters must survive
    // the code page.
    const QString reserved = QStringLiteral("A&B=C#D+E %20 ?/ Zażółć gęślą jaźń ĄĘŚŁŃÓŹŻ");
    QTest::newRow("reserved characters and Polish letters") << reserved << 45 << QByteArray("4") << reserved << reserved;
}

void RatingTest::requestOnTheWire()
{
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(QByteArray, stars);
    QFETCH(QString, shown);
    QFETCH(QString, title);
    // Guards the table itself: only the 52-character row may expect the shortening marker.
    QCOMPARE(name.size() == 52, shown.endsWith(QStringLiteral("[..]")));

    RatingBench bench;
    QVERIFY(bench.start({rated(name)}));
    QVERIFY(bench.select(name));
    QCOMPARE(bench.form().tytul->caption(), shown);
    // Consent is set directly so the click sends at once without a question.
    bench.form().consentGiven = true;

    const QDateTime before = QDateTime::currentDateTime();
    bench.rate(x);
    QTRY_COMPARE(bench.server.requestLines.size(), 1);
    const QDateTime after = QDateTime::currentDateTime();

    const QByteArray line = bench.server.requestLines.first();
    QVERIFY2(line.startsWith("GET ") && line.endsWith(" HTTP/1.1"), line);
    const Query query = parse(line);
    QCOMPARE(query.path, QByteArray("/log.php"));
    QCOMPARE(query.keys, (QList<QByteArray>{"ocena", "nazwa", "czas", "wydanie"}));
    QCOMPARE(query.values.at(0), stars);
    QCOMPARE(decoded(query.values.at(1)), title);
    const QString time = decoded(query.values.at(2));
    // The clock may tick past a second between the click and the request, so either the text from
    // before or from after is accepted.
    QVERIFY2(time == ratings::timeText(before) || time == ratings::timeText(after), qPrintable(time));
    QCOMPARE(query.values.at(3), QByteArray("042010"));
    QTRY_COMPARE(bench.menu.dialogs.messages, QStringList{sent});
}

void RatingTest::answers_data()
{
    using Mode = LocalHttpServer::Mode;
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("isSent");

    // `mode` is stored as int in the table and cast back in answers(); the timeout defaults to the
    // sender's own so most rows test the normal setting.
    const auto row = [](const char *name, Mode mode, int status, const QByteArray &body, bool isSent,
                        int timeoutMs = RatingSender::defaultTimeoutMs) {
        QTest::newRow(name) << static_cast<int>(mode) << status << body << timeoutMs << isSent;
    };
    row("HTML, tags upper case", Mode::Answer, 200, "<HTML><HEAD></HEAD><BODY>OK</BODY></HTML>", true);
    row("HTML, tags lower case", Mode::Answer, 200,
        "<!DOCTYPE html>\n<html><head><title>Ocena</title></head><body class=\"x\">OK</body></html>\n", true);
    row("plain OK", Mode::Answer, 200, "OK", true);
    row("blanks around a plain OK", Mode::Answer, 200, " OK\n", true);
    row("blanks around OK in the body", Mode::Answer, 200, "<html><body>\n  OK\n</body></html>", true);
    // Acceptance needs a 200 status and exactly "OK", case-sensitive, either as the whole trimmed
    // body or as the trimmed text directly inside body; the rows below each break one of these.
    row("lower-case ok", Mode::Answer, 200, "ok", false);
    row("OKAY", Mode::Answer, 200, "OKAY", false);
    row("OK in another element", Mode::Answer, 200, "<html><body><p>OK</p></body></html>", false);
    row("OK outside the body", Mode::Answer, 200, "<html><head><title>OK</title></head><body></body></html>", false);
    row("empty", Mode::Answer, 200, "", false);
    row("404 with body OK", Mode::Answer, 404, "OK", false);
    row("500", Mode::Answer, 500, "<html><body>OK</body></html>", false);
    row("connection refused", Mode::Refuse, 0, "", false);
    row("no answer within the timeout", Mode::Silent, 200, "", false, 300);
    // The long timeout shows that the read limit, not the clock, ends this one.
    row("slow huge body", Mode::SlowHugeBody, 200, "", false);
    row("redirect loop", Mode::RedirectLoop, 302, "", false);
}

void RatingTest::answers()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, timeoutMs);
    QFETCH(bool, isSent);

    RatingBench bench;
    QVERIFY(bench.start({rated(QStringLiteral("Program"))}));
    LocalHttpServer::Reply reply;
    reply.mode = static_cast<LocalHttpServer::Mode>(mode);
    reply.status = status;
    reply.body = body;
    bench.server.setReply(reply);
    RatingSender &sender = bench.form().ratingSender();
    sender.setTimeout(timeoutMs);
    bench.form().consentGiven = true;

    bench.rate(30);
    // Ten seconds leaves room for the slow and silent modes to end by timeout or read limit.
    QTRY_COMPARE_WITH_TIMEOUT(bench.menu.dialogs.messages.size(), 1, 10000);
    QCOMPARE(bench.menu.dialogs.messages.first(), isSent ? sent : notSent);
    // Whatever the ending, no request may still count as running once its message is shown.
    QCOMPARE(sender.requestsRunning(), 0);
    QVERIFY(bench.menu.dialogs.errors.isEmpty());

    if (reply.mode == LocalHttpServer::Mode::SlowHugeBody) {
        // This connection closing at all shows the client gave up on it; fewer than 4 MiB trickled
        // shows it stopped reading early.
        QTRY_COMPARE(bench.server.connectionsClosed, 1); // the server never closes this one
        QVERIFY2(bench.server.trickled < 4 * 1024 * 1024, QByteArray::number(bench.server.trickled));
    }
    if (reply.mode == LocalHttpServer::Mode::RedirectLoop)
        QVERIFY(bench.server.requestLines.size() > 1);
    QCOMPARE(bench.menu.dialogs.messages.size(), 1); // one message, however the request ended
}

void RatingTest::clickWhileRequestRuns()
{
    RatingBench bench;
    QVERIFY(bench.start({rated(QStringLiteral("Program"))}));
    LocalHttpServer::Reply slow;
    // A 400 ms delay keeps the first request open while the second click is made.
    slow.delayMs = 400;
    bench.server.setReply(slow);
    TForm1 &f = bench.form();
    f.consentGiven = true;

    bench.rate(10);
    bench.rate(60);
    // Two running at once shows a second click neither waits for nor cancels the first.
    QCOMPARE(f.ratingSender().requestsRunning(), 2);
    QTRY_COMPARE(bench.server.requestLines.size(), 2);

    // The window goes on working while the answers are awaited, with no busy cursor.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(f.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(f.gwTwoja, QPoint(40, 8));
    // Pointing at x 40 still updates the stars while both answers are awaited, so the window keeps
    // handling input.
    QTRY_COMPARE(f.gwTwoja->tag, 4);
    QVERIFY(bench.menu.dialogs.messages.isEmpty());

    QTRY_COMPARE(bench.menu.dialogs.messages, (QStringList{sent, sent}));
    // Requests reach the server in click order: 2 stars from x 10, then 5 from x 60.
    QCOMPARE(parse(bench.server.requestLines.at(0)).values.first(), QByteArray("2"));
    QCOMPARE(parse(bench.server.requestLines.at(1)).values.first(), QByteArray("5"));
}

void RatingTest::ratingZeroSendsNothing()
{
    RatingBench bench;
    QVERIFY(bench.start({rated(QStringLiteral("Program"))}));
    TForm1 &f = bench.form();
    QVERIFY(f.gwTwoja->isVisible());

    // A click that no pointing went before: neither the question nor a request.
    for (bool consent : {false, true}) {
        f.consentGiven = consent;
        QTest::mouseClick(f.gwTwoja, Qt::LeftButton, Qt::NoModifier, QPoint(30, 8));
        // With no pointing first, the stars stay at 0, and a 0 rating neither asks nor sends, with
        // or without consent.
        QCOMPARE(f.gwTwoja->tag, 0);
        QVERIFY(bench.menu.dialogs.questions.isEmpty());
        QCOMPARE(f.ratingSender().requestsRunning(), 0);
    }
}

void RatingTest::windowClosedWhileRequestRuns()
{
    RatingBench bench;
    QVERIFY(bench.start({rated(QStringLiteral("Program"))}));
    LocalHttpServer::Reply silent;
    // A silent server never answers, so the request is still open when the window goes.
    silent.mode = LocalHttpServer::Mode::Silent;
    bench.server.setReply(silent);
    bench.form().consentGiven = true;
    bench.rate(30);
    QTRY_COMPARE(bench.server.requestLines.size(), 1);

    // Destroying the form must abort its open request; the server then sees the connection close.
    bench.menu.form.reset();
    QTRY_COMPARE(bench.server.connectionsClosed, 1); // the request was dropped, not left open
    // Delivers any queued result of the aborted request, so a late message from the destroyed
    // window would show up in the check below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(bench.menu.dialogs.messages.isEmpty());
}

QTEST_MAIN(RatingTest)
#include "tst_rating.moc"
