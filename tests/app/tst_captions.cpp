// Every caption of the start-up, set-up, exam, key and result windows fits its
// control at the window's laid-out size, with the fonts the machine has.
#include "app/frmabout.h"
#include "app/frmadminconfig.h"
#include "app/frmcustomizeques.h"
#include "app/frmfeedback.h"
#include "app/frmlogin.h"
#include "app/frmmode.h"
#include "app/frmsettings.h"
#include "app/frmsignup.h"
#include "exam/frmexam.h"
#include "exam/frmexhibit.h"
#include "exam/frmflashcard.h"
#include "grading/gradingfixture.h"
#include "platform/form.h"
#include "support/dragfillrows.h"
#include "support/gui.h"
#include "support/richrowsB.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

using namespace testing;

namespace {
// A button's caption as drawn: "&" marks the access key, "&&" is one "&".
QString shownText(const QString &caption)
{
    // A lone "&" is dropped and the next character is kept; "&&" becomes one "&". For example,
    // "E&xit" gives "Exit", "A&&B" gives "A&B", and a trailing "&" vanishes.
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                out += QLatin1Char('&');
            // Skips the character after the "&". It is added above if it was the second "&", and
            // below otherwise.
            ++i;
            if (i < caption.size() && caption.at(i) != QLatin1Char('&'))
                out += caption.at(i);
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

// Pixels a caption needs beside its text: indicator and spacing of option
// buttons and check boxes, the frame of a command button.
int chrome(QAbstractButton *b)
{
    // The width of the text itself is added by the caller; this is only the extra width.
    QStyle *style = b->style();
    if (qobject_cast<QRadioButton *>(b))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    if (qobject_cast<QCheckBox *>(b))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
               + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    // A push button: one frame width on each side.
    return 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
}

// Where a label draws its text: inside its frame and margin, less the indent that a
// framed label without an indent of its own keeps on the sides it is aligned to.
QRect textArea(const QLabel *l)
{
    // The margin comes off all four sides of the contents rectangle.
    const int m = l->margin();
    QRect r = l->contentsRect().adjusted(m, m, -m, -m);
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = QFontMetrics(l->font()).horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        r.adjust(a & Qt::AlignLeft ? indent : 0, a & Qt::AlignTop ? indent : 0, a & Qt::AlignRight ? -indent : 0,
                 a & Qt::AlignBottom ? -indent : 0);
    }
    return r;
}

// The visible captioned controls of `window` whose caption is cut off.
QStringList misfits(QWidget *window)
{
    QStringList out;
    // Names the window in reports by its object name, or by its class when it has none.
    const QString where = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                         : window->objectName();
    auto report = [&](QWidget *w, const QString &text, int need, int have, const char *what) {
        out << QStringLiteral("%1.%2 \"%3\" in %4: needs %5 px %6, has %7")
                   .arg(where, w->objectName(), text, QFontInfo(w->font()).family())
                   .arg(need)
                   .arg(QLatin1String(what))
                   .arg(have);
    };
    // All descendants, not just direct children. isVisibleTo skips controls hidden inside the
    // window even though the window itself is shown.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QFontMetrics fm(w->font());
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            const QString text = shownText(b->text());
            // Buttons without a caption, such as icon-only ones, are skipped.
            if (text.trimmed().isEmpty())
                continue;
            // The text is measured with the control's own font, which may differ from the
            // window's.
            const int need = fm.horizontalAdvance(text) + chrome(b);
            if (need > b->width())
                report(b, text, need, b->width(), "wide");
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            // Only a label with a buddy takes "&" for an access key; others show it.
            const QString text = l->textFormat() == Qt::RichText ? QString()
                                 : l->buddy()                      ? shownText(l->text())
                                                                   : l->text();
            if (text.trimmed().isEmpty())
                continue;
            const QRect inner = textArea(l);
            const int oneLine = fm.horizontalAdvance(text);
            if (oneLine <= inner.width())
                continue;
            if (!l->wordWrap()) {
                report(l, text, oneLine, inner.width(), "wide");
                continue;
            }
            // The height is set to 1 << 20 so it never limits the layout. The resulting width is
            // larger than inner only when a single word cannot be broken to fit.
            const QRect wrapped = fm.boundingRect(QRect(0, 0, inner.width(), 1 << 20),
                                                  int(l->alignment()) | Qt::TextWordWrap, text);
            if (wrapped.width() > inner.width())
                report(l, text, wrapped.width(), inner.width(), "wide");
            // Only the descenders of the last line may be shaved off.
            else if (wrapped.height() - fm.descent() > inner.height())
                report(l, text, wrapped.height(), inner.height(), "high");
        }
    }
    return out;
}

// Loads the form, shows it, and lets pending show and layout events run so that sizes are final
// before measuring.
template <class W> QWidget *showWindow()
{
    W *w = forms::get<W>();
    w->showForm();
    QApplication::processEvents();
    return w;
}

// The windows looked at and the captions found cut off in them.
struct Walk {
    QStringList walked;
    QStringList problems;
    void check(QWidget *window)
    {
        // On failure, QVERIFY returns only from check, and the calling test goes on to its next
        // window.
        QVERIFY(window && window->isVisible());
        walked << QString::fromLatin1(window->metaObject()->className());
        problems << misfits(window);
    }
};
} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void everyCaptionFitsItsControl()
    {
        // A bank of 200 questions, so the exam and set-up windows have data to show.
        TestDb bank;
        bank.addQuestions(200);
        Walk walk;
        auto check = [&](QWidget *window) { walk.check(window); };

        check(showWindow<frmLogin>());
        check(showWindow<frmSignUp>());
        // Sign-up is closed before Enter so that login leads on to frmMode.
        forms::unload<frmSignUp>();
        // Clicking Enter on the login window loads frmMode.
        click(forms::get<frmLogin>(), "cmdEnter");
        QVERIFY(forms::isLoaded<frmMode>());
        auto *mode = forms::get<frmMode>();
        check(mode);
        check(showWindow<FrmSettings>());
        check(showWindow<frmcustomizeques>());
        forms::unload<frmcustomizeques>();
        forms::unload<FrmSettings>();
        check(showWindow<frmAdminConfig>());
        forms::unload<frmAdminConfig>();
        check(showWindow<frmAbout>());
        forms::unload<frmAbout>();

        // The final exam, started as the candidate starts it.
        QVERIFY(mode->isVisible());
        click(mode, "optExam");
        // The fourth exam choice is looked up by object name, and its caption confirms it is the
        // final exam.
        auto *final = mode->findChild<QRadioButton *>(QStringLiteral("optExamNum(3)"));
        QVERIFY(final && final->text() == QLatin1String("Final Exam"));
        final->setChecked(true);
        click(mode, "cmdNext");
        QVERIFY(forms::isLoaded<frmExam>());
        auto *exam = forms::get<frmExam>();
        QApplication::processEvents();
        check(exam);
        check(showWindow<frmfeedback>());
        forms::unload<frmfeedback>();
        check(showWindow<frmExhibit>());
        forms::unload<frmExhibit>();
        check(showWindow<frmFlashCard>());
        forms::unload<frmFlashCard>();

        // Eleven windows: login, sign-up, mode, settings, customize, admin config, about, exam,
        // feedback, exhibit and flash card.
        QCOMPARE(walk.walked.size(), 11);
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(QLatin1Char('\n'))));
    }

    // A learn-mode exam with a matching and a router-simulation question: their key
    // windows from Show Answer, the review list, the grade report, the saved-results
    // list and the grade report of the saved result, each holding what the exam gave it.
    void everyCaptionOfTheKeyAndResultWindowsFits()
    {
        using namespace gradingtest;
        // Four questions: single choice, multiple choice, matching and simulation. The "&" in some
        // captions tests that a label without a buddy is measured with the "&" it shows.
        TestDb bank;
        copyPictures(bank);
        QList<int> ids;
        ids << bank.addQuestion(QStringLiteral("Which device forwards packets between networks?"), QStringLiteral("S"), 1,
                                {{QStringLiteral("Hub"), false},
                                 {QStringLiteral("Router"), true},
                                 {QStringLiteral("Repeater"), false}});
        ids << bank.addQuestion(QStringLiteral("Which two are routing protocols?"), QStringLiteral("M"), 2,
                                {{QStringLiteral("OSPF"), true},
                                 {QStringLiteral("RJ45"), false},
                                 {QStringLiteral("BGP"), true}});
        const int matching =
            bank.addQuestion(QStringLiteral("Match each service with its job."), QStringLiteral("D"), 3, {});
        addMatching(bank, matching,
                    {{QStringLiteral("DHCP"), QStringLiteral("Leases addresses to hosts")},
                     {QStringLiteral("DNS"), QStringLiteral("Resolves names & aliases")},
                     {QStringLiteral("NTP"), QStringLiteral("Keeps the clocks in step")}},
                    1);
        ids << matching;
        ids << addSimulation(bank, QStringLiteral("Name the router."),
                             QStringLiteral("Name the router Edge and save its configuration & banner."),
                             {{1, QStringLiteral("enable"), QStringLiteral("R1"), QStringLiteral(">")},
                              {2, QStringLiteral("configure terminal"), QStringLiteral("R1"), QStringLiteral("#")},
                              {3, QStringLiteral("hostname <name>"), QStringLiteral("R1"), QStringLiteral("(config)#")}});
        drawExam(bank, ids);
        // The exam starts with all four drawn questions.
        frmExam *exam = startExam(int(ids.size()));
        Walk walk;
        // A modal window is looked at once the clock has written its time into it.
        auto checkModal = [&](const char *closer) {
            whenModal([&walk, exam, closer](QWidget *w) {
                exam->tmrExamTime_Timer();
                QApplication::processEvents();
                walk.check(w);
                click(w, closer);
            });
        };

        choose(exam, 2);
        click(exam, "cmdnext");
        choose(exam, 1);
        click(exam, "cmdnext");
        // Show Answer on the matching question opens frmDrag, the first entry expected in walked.
        checkModal("cmdClose");
        click(exam, "cmdShowAns");
        click(exam, "cmdnext");
        // The simulation's key window, frmsimultor, closes with its own button.
        checkModal("cmdsimuclose");
        click(exam, "cmdShowAns");
        // The next modal window is the review list, opened by Review.
        checkModal("cmdClose");
        click(exam, "cmdReview");

        endExam(exam);
        frmGrade *grade = shownGrade();
        QVERIFY(grade);
        walk.check(grade);
        click(grade, "cmdSave");
        QCOMPARE(MsgBox::last().text, QStringLiteral("Result Saved"));
        click(grade, "cmdClose");
        // QTRY_VERIFY waits until the grade window has gone away.
        QTRY_VERIFY(!forms::exists<frmGrade>());

        // Logs in again and opens the saved-results list.
        click(forms::get<frmLogin>(), "cmdEnter");
        QVERIFY(forms::isLoaded<frmMode>());
        auto *mode = forms::get<frmMode>();
        click(mode, "optResults");
        click(mode, "cmdNext");
        QVERIFY(forms::isLoaded<frmResBrief>());
        auto *list = forms::get<frmResBrief>();
        QApplication::processEvents();
        walk.check(list);
        const QRect row = list->msgResults->visualItemRect(list->msgResults->item(0, 0));
        // A click selects the first saved result, and the double-click opens its grade report.
        QTest::mouseClick(list->msgResults->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->msgResults->viewport(), Qt::LeftButton, {}, row.center());
        grade = shownGrade();
        QVERIFY(grade);
        // The reused button now carries a longer caption, so the second frmGrade is checked again
        // with it.
        QCOMPARE(grade->cmdSave->text(), QStringLiteral("&Review Questions"));
        walk.check(grade);

        // Six windows in order: two key windows, the review list, the grade report, the
        // saved-results list and the grade report of the saved result.
        QCOMPARE(walk.walked, (QStringList{QStringLiteral("frmDrag"), QStringLiteral("frmsimultor"),
                                           QStringLiteral("frmReview"), QStringLiteral("frmGrade"),
                                           QStringLiteral("frmResBrief"), QStringLiteral("frmGrade")}));
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
