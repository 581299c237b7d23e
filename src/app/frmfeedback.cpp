#include "app/frmfeedback.h"

#include "logic/session.h"
#include "platform/clockfollowers.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/nestedloops.h"
#include "platform/units.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int kMaxMessageLength = 1000;
// The most of the server's answer that is read, and the most of it that is shown.
constexpr qint64 kMaxAnswerBytes = 64 * 1024;
constexpr qsizetype kShownAnswerChars = 1000;

QSettings programSettings() { return QSettings(QStringLiteral("Quizmere"), QStringLiteral("Quizmere")); }

// Removes leading and trailing blanks (spaces only; line breaks stay).
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QByteArray encoded(const QString &text) { return QUrl::toPercentEncoding(trimBlanks(text)); }

// The character a key press yields: its text, or for Ctrl with a letter the
// control character (Ctrl+V is 22). Zero when the key yields none.
QChar typedCharacter(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers mods = e->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return QChar(char16_t(e->key() - Qt::Key_A + 1));
    return e->text().isEmpty() ? QChar() : e->text().at(0);
}

bool allowedInAddress(QChar c)
{
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.@-_");
    return allowed.contains(c) || c == QChar(8) || c == QChar(9) || c == QChar(13);
}
} // namespace

frmfeedback::frmfeedback()
{
    setWindowTitle(QStringLiteral("Feedback"));
    setFont(fonts::make(QStringLiteral("Book Antiqua"), 11.25));
    setFixedFormSizeTwips(7155, 5025);

    QWidget *c = client();
    ui::label(c, "Label1", QStringLiteral("From"), 120, 120, 735, 255);
    txtfromaddr = ui::textBox(c, "txtfromaddr", 1080, 120, 5895, 420);
    ui::label(c, "Label2", QStringLiteral("To"), 120, 600, 735, 375);
    txttoaddr = ui::textBox(c, "txttoaddr", 1080, 600, 5895, 375);
    txttoaddr->setReadOnly(true);
    ui::label(c, "Label3", QStringLiteral("Subject"), 120, 1080, 855, 375);
    txtsubject = ui::textBox(c, "txtsubject", 1080, 1080, 5895, 375);
    txtsubject->setReadOnly(true);
    txtmessage = new QPlainTextEdit(c);
    txtmessage->setObjectName(QStringLiteral("txtmessage"));
    txtmessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtmessage->setTabChangesFocus(true);
    ui::place(txtmessage, 120, 1800, 6855, 2535);
    QPushButton *cmdsend = ui::button(c, "cmdsend", QStringLiteral("&Send"), 5520, 4560, 1215, 375);

    txtfromaddr->installEventFilter(this);
    connect(txtmessage, &QPlainTextEdit::textChanged, this, &frmfeedback::limitMessageLength);
    connect(cmdsend, &QPushButton::clicked, this, &frmfeedback::cmdsend_Click);
    centreOnScreen();
}

QString frmfeedback::feedbackUrl()
{
    return programSettings()
        .value(QLatin1String(kUrlKey), QStringLiteral("http://support.quizmere.example/Feedback.php"))
        .toString();
}

int frmfeedback::feedbackTimeoutMs()
{
    bool ok = false;
    const int ms = programSettings().value(QLatin1String(kTimeoutKey), 30000).toInt(&ok);
    return ok && ms > 0 ? ms : 30000;
}

void frmfeedback::formLoad()
{
    // Open over a running exam, it closes at time-out.
    clockfollowers::follow(this, {}, [this] { unload(); });
    txtsubject->setText(QStringLiteral("Question Number. ") + QString::number(logic::session().gintCurQId) + QStringLiteral(" ")
                        + QStringLiteral("(") + logic::session().gstrExamTitle + QStringLiteral(")"));
    txttoaddr->setText(QString::fromLatin1(kSupportAddress));
}

void frmfeedback::formUnload() { clockfollowers::unfollow(this); }

bool frmfeedback::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtfromaddr && event->type() == QEvent::KeyPress) {
        const QChar c = typedCharacter(static_cast<QKeyEvent *>(event));
        if (!c.isNull() && !allowedInAddress(c))
            return true;
    }
    return Form::eventFilter(watched, event);
}

void frmfeedback::limitMessageLength()
{
    QTextDocument *doc = txtmessage->document();
    if (doc->characterCount() - 1 <= kMaxMessageLength)
        return;
    QTextCursor cut(doc);
    cut.setPosition(kMaxMessageLength);
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

void frmfeedback::cmdsend_Click()
{
    // Each refusal puts the focus back into its box, unless the window ended while the
    // message was open (the exam's time ran out).
    auto refuse = [this](const QString &text, int style, QWidget *focus, QLineEdit *clear = nullptr) {
        MsgBox::show(text, style);
        if (hasEnded())
            return;
        if (clear)
            clear->clear();
        focus->setFocus();
    };
    if (txtfromaddr->text().isEmpty())
        return refuse(QStringLiteral("Please enter the from address"), MsgBox::Information, txtfromaddr);
    if (!txtfromaddr->text().contains(QLatin1Char('@')))
        return refuse(QStringLiteral("Invalid email id"), MsgBox::OkOnly, txtfromaddr, txtfromaddr);
    if (txtmessage->toPlainText().isEmpty())
        return refuse(QStringLiteral("Please enter the message body"), MsgBox::Information, txtmessage);

    // Every value is percent-encoded, so an "&" or "=" typed into a box stays in its field.
    const QByteArray body = QByteArrayLiteral("XML=") + QByteArrayLiteral("&from=") + encoded(txtfromaddr->text())
                            + QByteArrayLiteral("&to=") + encoded(txttoaddr->text()) + QByteArrayLiteral("&sub=")
                            + encoded(txtsubject->text()) + QByteArrayLiteral("&body=")
                            + encoded(txtmessage->toPlainText());

    QString answer;
    const bool sent = post(body, &answer);
    if (hasEnded())
        return;
    MsgBox::show(sent ? answer : QStringLiteral("Error while sending or please check your internet connection"));
    unload();
}

bool frmfeedback::post(const QByteArray &body, QString *answer)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(feedbackUrl())};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = manager.post(request, body);
    reply->setReadBufferSize(kMaxAnswerBytes);

    // The send is synchronous for the candidate: wait here, without taking
    // input, until the answer is in, the request failed or the time ran out.
    // Only the head of the answer is read: once that much has come, the
    // feedback has been taken and the rest is not waited for.
    QEventLoop loop;
    QTimer limit;
    QByteArray received;
    bool capped = false;
    auto take = [&] {
        received += reply->read(kMaxAnswerBytes - received.size());
        if (received.size() >= kMaxAnswerBytes) {
            capped = true;
            loop.quit();
        }
    };
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::readyRead, &loop, take);
    limit.start(feedbackTimeoutMs());
    if (!reply->isFinished()) {
        // Unloaded while the send waits (the exam's time ran out): stop waiting.
        nestedloops::Loop running({this}, [&loop] { loop.exit(1); });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    const bool finished = reply->isFinished();
    bool ok = false;
    if (capped) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        ok = status >= 200 && status < 300;
    } else if (finished && reply->error() == QNetworkReply::NoError) {
        take();
        ok = true;
    }
    if (!finished)
        reply->abort();
    if (ok) {
        QString text = QString::fromUtf8(received);
        if (capped || text.size() > kShownAnswerChars) {
            qsizetype cut = qMin<qsizetype>(text.size(), kShownAnswerChars);
            if (cut > 0 && text.at(cut - 1).isHighSurrogate())
                --cut;
            text = text.left(cut) + QStringLiteral("\n...");
        }
        *answer = text;
    }
    delete reply;
    return ok;
}
