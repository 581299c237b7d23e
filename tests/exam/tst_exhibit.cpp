// The exhibit and flash-card windows for the question on screen.
#include "exam/frmexhibit.h"
#include "exam/frmflashcard.h"
#include "logic/session.h"
#include "platform/msgbox.h"
#include "platform/units.h"
#include "support/gui.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

using namespace testing;

namespace {
// Writes a picture of `width` x `height` pixels below the program folder.
void writePicture(const TestDb &bank, const QString &relative, int width, int height)
{
    // Makes the sub-folder of the relative path first, because QImage::save does not create
    // missing folders.
    QDir(bank.folder()).mkpath(QFileInfo(relative).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // On failure QVERIFY leaves only this helper, so the calling test goes on without a picture
    // and fails on its own later checks.
    QVERIFY(image.save(bank.folder() + QLatin1Char('/') + relative));
}

// Adds a single-choice question with one correct answer, "NA" as its explanation and the given
// exhibit path. It returns the new question id.
int questionWithExhibit(TestDb &bank, const QString &exhibit)
{
    return bank.addQuestion(QStringLiteral("Which cable?"), QStringLiteral("S"), 1, {{QStringLiteral("A"), true}},
                            QStringLiteral("NA"), exhibit);
}

// The exhibit window shows the session's current question, so the id must be set before showForm.
// The qint16 cast means ids above 32767 wrap.
frmExhibit *openExhibit(int qid)
{
    logic::session().gintCurQId = qint16(qid);
    frmExhibit *w = forms::load<frmExhibit>();
    w->showForm();
    return w;
}

QLabel *picture(QWidget *w) { return child<QLabel>(w, "picExhibitImg"); }
QScrollBar *vbar(QWidget *w) { return child<QScrollBar>(w, "VScrexhibit"); }
QScrollBar *hbar(QWidget *w) { return child<QScrollBar>(w, "hscrexhibit"); }
} // namespace

class TestExhibit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    // Maxima are in twips. Each is the frame offset from the geometry check (240 at the top, 120
    // at the left) plus the picture's size. At 15 twips a pixel, 600 and 800 pixels are 9000 and
    // 12000. A 100 x 50 picture fits the frame, so neither bar is shown.
    void scrollBarsFollowThePictureSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("vmax");   // 0: no vertical bar
        QTest::addColumn<int>("hmax");   // 0: no horizontal bar
        QTest::newRow("smaller than the frame") << 100 << 50 << 0 << 0;
        QTest::newRow("taller") << 100 << 600 << 240 + 9000 << 0;
        QTest::newRow("wider") << 800 << 50 << 0 << 120 + 12000;
        QTest::newRow("both") << 800 << 600 << 240 + 9000 << 120 + 12000;
    }
    void scrollBarsFollowThePictureSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, vmax);
        QFETCH(int, hmax);
        TestDb bank;
        writePicture(bank, QStringLiteral("exhibits/q.png"), width, height);
        const int qid = questionWithExhibit(bank, QStringLiteral("exhibits\\q.png"));
        frmExhibit *w = openExhibit(qid);
        QCOMPARE(child<QLabel>(w, "lblQId")->text(), QString::number(qid));
        // The picture keeps its own pixel size and sits 120 twips from the left and 240 from the
        // top of the window.
        QCOMPARE(picture(w)->geometry(), QRect(twips::toPx(120), twips::toPx(240), width, height));
        QCOMPARE(vbar(w)->isVisible(), vmax != 0);
        QCOMPARE(hbar(w)->isVisible(), hmax != 0);
        if (vmax) {
            QCOMPARE(vbar(w)->maximum(), vmax);
            vbar(w)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCOMPARE(picture(w)->y(), twips::toPx(600 - 360));
            vbar(w)->setValue(vmax);
            // At the largest value, the picture's bottom edge rests 360 twips below the window's
            // top.
            QCOMPARE(picture(w)->y() + picture(w)->height(), twips::toPx(360));
        }
        if (hmax) {
            QCOMPARE(hbar(w)->maximum(), hmax);
            hbar(w)->triggerAction(QAbstractSlider::SliderPageStepAdd);
            // A horizontal page step moves the picture 360 twips to the left.
            QCOMPARE(picture(w)->x(), twips::toPx(-360));
            hbar(w)->setValue(0);
            QCOMPARE(picture(w)->x(), 0);
        }
        // In a normal exam view the clock stays visible. resultViewsHideTheClock checks the two
        // views that hide it.
        QVERIFY(child<QLabel>(w, "lblTime")->isVisible());
        click(w, "cmdClose");
        // Close destroys the form rather than hiding it, so no instance is left.
        QVERIFY(!forms::exists<frmExhibit>());
    }

    // "NA" is the value that means the question has no exhibit.
    void unusablePictureIsReported_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << "exhibits/none.png";
        QTest::newRow("not a picture") << "exhibits/broken.png";
        QTest::newRow("outside the program folder") << "../outside.png";
        QTest::newRow("no exhibit") << "NA";
    }
    void unusablePictureIsReported()
    {
        QFETCH(QString, path);
        TestDb bank;
        // The bad file is written for every row, so the "not a picture" row finds a file that is
        // not an image.
        QDir(bank.folder()).mkpath(QStringLiteral("exhibits"));
        QFile broken(bank.folder() + QStringLiteral("/exhibits/broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is no picture");
        broken.close();
        // A real picture just outside the program folder must not be read.
        QImage outside(20, 20, QImage::Format_RGB32);
        outside.fill(Qt::red);
        // absolutePath of the bank folder is its parent, so this file sits where "../outside.png"
        // from the program folder points.
        const QString outsideFile = QFileInfo(bank.folder()).absolutePath() + QStringLiteral("/outside.png");
        QVERIFY(outside.save(outsideFile));

        frmExhibit *w = openExhibit(questionWithExhibit(bank, path));
        // Removed straight after opening, before any check can leave the test early. The window
        // has already tried the path during showForm.
        QFile::remove(outsideFile);
        QVERIFY(picture(w)->pixmap().isNull());
        QVERIFY(picture(w)->text().contains(QStringLiteral("could not be shown")));
        // The message shows the stored path just as written, and it appears in the picture label
        // rather than in a message box.
        QVERIFY(picture(w)->text().contains(path));
        QVERIFY(!vbar(w)->isVisible());
        QVERIFY(!hbar(w)->isVisible());
        QVERIFY(MsgBox::shown().isEmpty());
        // Calls the close handler directly instead of clicking, and expects the same destruction
        // as the button.
        w->cmdClose_Click();
        QVERIFY(!forms::exists<frmExhibit>());
    }

    void resultViewsHideTheClock_data()
    {
        QTest::addColumn<bool>("savedResult");
        QTest::newRow("saved result") << true;
        QTest::newRow("incorrect questions from the grade report") << false;
    }
    void resultViewsHideTheClock()
    {
        QFETCH(bool, savedResult);
        TestDb bank;
        writePicture(bank, QStringLiteral("q.png"), 10, 10);
        (savedResult ? logic::session().gblnSavedRes : logic::session().gblnRevGradeIncorrect) = logic::kTrue;
        frmExhibit *w = openExhibit(questionWithExhibit(bank, QStringLiteral("q.png")));
        QVERIFY(!child<QLabel>(w, "lblTime")->isVisible());
    }

    void flashCardShowsTheExplanation_data()
    {
        // "<null>" marks the row whose explanation is later set to SQL NULL, which addQuestion
        // cannot store.
        QTest::addColumn<QString>("explanation");   // "<null>" for none at all
        QTest::addColumn<bool>("hasRow");
        QTest::addColumn<QString>("shown");
        QTest::newRow("explanation as plain text") << "Use <b>crossover</b> cables." << true
                                                   << "Use <b>crossover</b> cables.";
        QTest::newRow("NA") << "NA" << true << "No Description Available";
        QTest::newRow("null") << "<null>" << true << "No Description Available";
        // No question is added here, so id 77 has no row and the window must fall back to the
        // default text.
        QTest::newRow("no such question") << "" << false << "No Description Available";
    }
    void flashCardShowsTheExplanation()
    {
        QFETCH(QString, explanation);
        QFETCH(bool, hasRow);
        QFETCH(QString, shown);
        TestDb bank;
        int qid = 77;
        if (hasRow) {
            qid = bank.addQuestion(QStringLiteral("Q"), QStringLiteral("S"), 1, {{QStringLiteral("A"), true}}, explanation);
            if (explanation == QLatin1String("<null>"))
                bank.exec(QStringLiteral("UPDATE Questions SET Expln = NULL WHERE QId = ?"), {qid});
        }
        logic::session().gintCurQId = qint16(qid);
        frmFlashCard *w = forms::load<frmFlashCard>();
        w->showForm();
        // The tags come back literally, so the explanation is loaded as plain text and not as rich
        // text. NA, NULL and a missing row all give the same fallback.
        QCOMPARE(child<QTextEdit>(w, "txtFlash")->toPlainText(), shown);
        QVERIFY(child<QTextEdit>(w, "txtFlash")->isReadOnly());
        // The public lblTime member and the child found by name must be the same label.
        w->lblTime->setText(QStringLiteral("01:59:58"));
        QCOMPARE(child<QLabel>(w, "lblTime")->text(), QStringLiteral("01:59:58"));
        click(w, "cmdClose");
        QVERIFY(!forms::exists<frmFlashCard>());
    }
};

QTEST_MAIN(TestExhibit)
#include "tst_exhibit.moc"
