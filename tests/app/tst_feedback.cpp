// The feedback window against a small HTTP server of the test's own on 127.0.0.1.
#include "app/frmfeedback.h"
#include "logic/session.h"
#include "platform/msgbox.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

using namespace testing;

namespace {
// Takes one request per connection and answers it with `status` and `answer`,
// or never answers when `status` is 0.
class FeedbackServer : public QTcpServer {
public:
    // HTTP status for the reply. The value 0 means the request is recorded but never answered,
    // which lets a send run into its timeout.
    int status = 200;
    // Body sent back to the client; its size goes into the reply's Content-Length.
    QByteArray answer = "Thank you for your feedback";
    // Grows by one entry only once a request's whole body has arrived.
    QList<QByteArray> requests;   // each request as received: head and body

    // Listens on the loopback address at a port the system picks. One newConnection signal may
    // cover several sockets, so the loop drains every pending one. Each socket feeds read() as
    // bytes arrive and deletes itself once disconnected.
    FeedbackServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // The port is read at the moment of the call. After close(), serverPort() gives 0, which is
    // why a caller that wants a dead address takes the URL first.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/Feedback.php").arg(serverPort()); }

    // The body's fields, names and percent-decoded values, in order.
    QList<QPair<QString, QString>> fields() const
    {
        // Works on the last request only, so at least one must have arrived. The body starts after
        // the blank line that ends the head. QUrl::fromPercentEncoding leaves '+' as it is, so a
        // space sent as '+' would not compare equal to a typed space.
        const QByteArray raw = requests.last().mid(requests.last().indexOf("\r\n\r\n") + 4);
        QList<QPair<QString, QString>> result;
        for (const QByteArray &pair : raw.split('&')) {
            const qsizetype eq = pair.indexOf('=');
            result.append({QString::fromUtf8(pair.left(eq)), QUrl::fromPercentEncoding(pair.mid(eq + 1))});
        }
        return result;
    }

private:
    // Bytes received so far on each socket, kept until a whole request is in.
    QHash<QTcpSocket *, QByteArray> m_buffers;

    // Runs on each readyRead. A request may arrive in pieces, so nothing happens until the head's
    // blank line and then Content-Length bytes of body are present. The header name is matched
    // case-insensitively and its 15 characters are skipped; without the header the length is 0.
    // For example, a head ending at offset 150 with Content-Length 40 needs 194 bytes. The reply
    // closes the connection, so each connection carries one request.
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        qsizetype length = 0;
        for (const QByteArray &line : buffer.left(headEnd).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buffer.size() < headEnd + 4 + length)
            return;
        requests << buffer;
        m_buffers.remove(socket);
        // With status 0 the socket stays open and silent, so the client only stops at its own
        // timeout.
        if (status == 0)
            return;
        const QByteArray reason = status == 200 ? "OK" : "Internal Server Error";
        socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: text/plain\r\n"
                      "Content-Length: " + QByteArray::number(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer);
        socket->disconnectFromHost();
    }
};

// Writes the target URL and the timeout in milliseconds where the feedback window reads them. Each
// test writes both before opening the window.
void setFeedbackSettings(const QString &url, int timeoutMs)
{
    QSettings settings(QStringLiteral("Quizmere"), QStringLiteral("Quizmere"));
    settings.setValue(QLatin1String(frmfeedback::kUrlKey), url);
    settings.setValue(QLatin1String(frmfeedback::kTimeoutKey), timeoutMs);
}

// The subject line is built from the current question id and exam title set here, giving "Question
// Number. 57 (Quillmarsh Practice Tests)". The window is made active so typed keys reach it.
frmfeedback *openFeedback()
{
    logic::session().gintCurQId = 57;
    logic::session().gstrExamTitle = QStringLiteral("Quillmarsh Practice Tests");
    frmfeedback *f = forms::get<frmfeedback>();
    f->showForm();
    QApplication::setActiveWindow(f);
    return f;
}

QLineEdit *fromBox(QWidget *f) { return child<QLineEdit>(f, "txtfromaddr"); }
QPlainTextEdit *messageBox(QWidget *f) { return child<QPlainTextEdit>(f, "txtmessage"); }
} // namespace

class TestFeedback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // The message is trimmed at both ends before sending. The '&' and '=' inside it must arrive as
    // body text, not as extra form fields.
    void sendPostsEveryFieldAsTyped_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("sentMessage");
        QTest::newRow("separators and a second subject stay in the body")
            << "  Answer B & C = both\nsee &sub=other  " << "Answer B & C = both\nsee &sub=other";
        QTest::newRow("blanks only are sent empty") << "   " << "";
        QTest::newRow("plus and percent") << "50% + 1" << "50% + 1";
    }
    void sendPostsEveryFieldAsTyped()
    {
        QFETCH(QString, message);
        QFETCH(QString, sentMessage);
        TestDb bank;
        FeedbackServer server;
        setFeedbackSettings(server.url(), 5000);
        frmfeedback *f = openFeedback();
        QCOMPARE(child<QLineEdit>(f, "txtsubject")->text(), QStringLiteral("Question Number. 57 (Quillmarsh Practice Tests)"));
        QVERIFY(child<QLineEdit>(f, "txttoaddr")->isReadOnly());
        QTest::keyClicks(fromBox(f), QStringLiteral("cand.one_2@mail-host.example"));
        messageBox(f)->setPlainText(message);
        // The checks that follow expect the request to be received and the reply shown by the time
        // the click returns.
        click(f, "cmdsend");

        QCOMPARE(server.requests.size(), 1);
        const QByteArray request = server.requests.first();
        QVERIFY(request.startsWith("POST /Feedback.php HTTP/1.1\r\n"));
        QVERIFY(request.contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
        // Fields must arrive in this order, with XML first and empty.
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("XML"), QString()},
            {QStringLiteral("from"), QStringLiteral("cand.one_2@mail-host.example")},
            {QStringLiteral("to"), QString::fromLatin1(frmfeedback::kSupportAddress)},
            {QStringLiteral("sub"), QStringLiteral("Question Number. 57 (Quillmarsh Practice Tests)")},
            {QStringLiteral("body"), sentMessage}};
        QCOMPARE(server.fields(), expected);
        // The server's answer text appears in a single OK-only box titled Quizmere, and the window
        // is gone afterward.
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, QStringLiteral("Thank you for your feedback"));
        QCOMPARE(MsgBox::last().title, QStringLiteral("Quizmere"));
        QCOMPARE(MsgBox::last().style, int(MsgBox::OkOnly));
        QVERIFY(!forms::exists<frmfeedback>());
    }

    // Three ways to fail: an error status, a server that never answers within the timeout, and a
    // port nobody listens on.
    void failedSendShowsTheError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("server error") << 500 << true;
        QTest::newRow("no answer in time") << 0 << true;
        QTest::newRow("nobody listening") << 200 << false;
    }
    void failedSendShowsTheError()
    {
        QFETCH(int, status);
        QFETCH(bool, reachable);
        TestDb bank;
        FeedbackServer server;
        server.status = status;
        server.answer = "server trouble";
        // The URL is taken before close(), so it still names the port that now refuses
        // connections.
        QString url = server.url();
        if (!reachable)
            server.close();
        // A 300 ms timeout keeps the silent-server case short.
        setFeedbackSettings(url, 300);
        frmfeedback *f = openFeedback();
        QTest::keyClicks(fromBox(f), QStringLiteral("a@b"));
        messageBox(f)->setPlainText(QStringLiteral("Hello"));
        click(f, "cmdsend");
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, QStringLiteral("Error while sending or please check your internet connection"));
        QCOMPARE(MsgBox::last().style, int(MsgBox::OkOnly));
        QVERIFY(!forms::exists<frmfeedback>());
    }

    // 1 << 20 is 1,048,576 bytes and 20 << 20 is 20,971,520. With status 200 the shown text keeps
    // the start of the answer but at most 2000 characters. With status 500 the body is ignored in
    // favour of the generic error.
    void largeAnswerIsCutAndCountsAsSent_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("size");
        QTest::newRow("1 MB") << 200 << (1 << 20);
        QTest::newRow("20 MB") << 200 << (20 << 20);
        QTest::newRow("1 MB with an error status") << 500 << (1 << 20);
    }
    void largeAnswerIsCutAndCountsAsSent()
    {
        QFETCH(int, status);
        QFETCH(int, size);
        TestDb bank;
        FeedbackServer server;
        server.status = status;
        server.answer = "Thank you. " + QByteArray(size, 'x');
        setFeedbackSettings(server.url(), 20000);
        frmfeedback *f = openFeedback();
        QTest::keyClicks(fromBox(f), QStringLiteral("a@b"));
        messageBox(f)->setPlainText(QStringLiteral("Hello"));
        click(f, "cmdsend");
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(MsgBox::shown().size(), 1);
        const QString text = MsgBox::last().text;
        if (status == 200) {
            QVERIFY2(text.startsWith(QStringLiteral("Thank you. xxxx")), qPrintable(text.left(80)));
            QVERIFY2(text.size() <= 2000, qPrintable(QString::number(text.size())));
        } else {
            QCOMPARE(text, QStringLiteral("Error while sending or please check your internet connection"));
        }
        QVERIFY(!forms::exists<frmfeedback>());
    }

    // No reply ever comes and the timeout is 20 s, so a timer unloads the window 200 ms into the
    // send. The click must return well before 10 s without showing any box, and the window must
    // then disappear.
    void unloadedWhileWaitingShowsNothing()
    {
        // The exam's time runs out while the server has not answered yet.
        TestDb bank;
        FeedbackServer server;
        server.status = 0;
        setFeedbackSettings(server.url(), 20000);
        frmfeedback *f = openFeedback();
        QTest::keyClicks(fromBox(f), QStringLiteral("a@b"));
        messageBox(f)->setPlainText(QStringLiteral("Hello"));
        QTimer::singleShot(200, [] { forms::unload<frmfeedback>(); });
        QElapsedTimer waited;
        waited.start();
        click(f, "cmdsend");
        QVERIFY(waited.elapsed() < 10000);
        QVERIFY(MsgBox::shown().isEmpty());
        // QTRY_VERIFY retries, because removing the window may only finish after further events
        // are processed.
        QTRY_VERIFY(!forms::exists<frmfeedback>());
    }

    // Only the first problem found is reported, so with both entries empty only the sender is
    // asked for. A sender without '@' is cleared and gets an OK-only box. A missing message keeps
    // the sender and moves focus to the message.
    void entriesAreCheckedBeforeSending_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("fromAfter");
        QTest::addColumn<QString>("focus");
        QTest::newRow("nothing typed: only the sender") << "" << "" << "Please enter the from address"
                                                       << int(MsgBox::Information) << "" << "txtfromaddr";
        QTest::newRow("no @") << "someone.example" << "Hi" << "Invalid email id" << int(MsgBox::OkOnly) << ""
                              << "txtfromaddr";
        QTest::newRow("no message") << "a@b" << "" << "Please enter the message body" << int(MsgBox::Information)
                                    << "a@b" << "txtmessage";
    }
    void entriesAreCheckedBeforeSending()
    {
        QFETCH(QString, from);
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, fromAfter);
        QFETCH(QString, focus);
        TestDb bank;
        FeedbackServer server;
        setFeedbackSettings(server.url(), 5000);
        frmfeedback *f = openFeedback();
        // Focus is compared afterwards, which only means something once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClicks(fromBox(f), from);
        messageBox(f)->setPlainText(message);
        click(f, "cmdsend");
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::last().text, text);
        QCOMPARE(MsgBox::last().style, style);
        QCOMPARE(fromBox(f)->text(), fromAfter);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        QVERIFY(f->isLoaded() && f->isVisible());
        // The short wait gives a wrongly sent request time to reach the server before checking
        // that none came.
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
    }

    // Typed space, '!', '#' and ',' are dropped, leaving letters, digits, '@', '-', '_' and '.'.
    // The paste adds nothing: had any form of "pasted text" been kept, Backspace would have
    // removed its last letter instead of the '9'.
    void senderBoxTakesAddressCharactersOnly()
    {
        TestDb bank;
        frmfeedback *f = openFeedback();
        QTest::keyClicks(fromBox(f), QStringLiteral("ab c!d#e@x-y_z.9,"));
        QCOMPARE(fromBox(f)->text(), QStringLiteral("abcde@x-y_z.9"));
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted text"));
        QTest::keyClick(fromBox(f), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(fromBox(f), Qt::Key_Backspace);
        QCOMPARE(fromBox(f)->text(), QStringLiteral("abcde@x-y_z."));

        // The message holds at most 1000 characters.
        messageBox(f)->setPlainText(QString(1200, QLatin1Char('m')));
        // Setting 1200 characters at once leaves only 1000 in the box.
        QCOMPARE(messageBox(f)->toPlainText().size(), 1000);
    }
};

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
