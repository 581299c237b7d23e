// Every caption of the start-up, set-up and exam windows fits its control at
// the window's laid-out size, with the fonts the machine has.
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
#include "platform/form.h"
#include "support/gui.h"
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
// The caption as drawn: "&" marks the access key, "&&" is one "&".
QString shownText(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                out += QLatin1Char('&');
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
    QStyle *style = b->style();
    if (qobject_cast<QRadioButton *>(b))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    if (qobject_cast<QCheckBox *>(b))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
               + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    return 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
}

// The visible captioned controls of `window` whose caption is cut off.
QStringList misfits(QWidget *window)
{
    QStringList out;
    const QString where = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                         : window->objectName();
    auto report = [&](QWidget *w, const QString &text, int need, int have, const char *what) {
        out << QStringLiteral("%1.%2 \"%3\" in %4: needs %5 px %6, has %7")
                   .arg(where, w->objectName(), text, QFontInfo(w->font()).family())
                   .arg(need)
                   .arg(QLatin1String(what))
                   .arg(have);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QFontMetrics fm(w->font());
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            const QString text = shownText(b->text());
            if (text.trimmed().isEmpty())
                continue;
            const int need = fm.horizontalAdvance(text) + chrome(b);
            if (need > b->width())
                report(b, text, need, b->width(), "wide");
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            const QString text = l->textFormat() == Qt::RichText ? QString() : shownText(l->text());
            if (text.trimmed().isEmpty())
                continue;
            const QRect inner = l->contentsRect();
            const int oneLine = fm.horizontalAdvance(text);
            if (oneLine <= inner.width())
                continue;
            if (!l->wordWrap()) {
                report(l, text, oneLine, inner.width(), "wide");
                continue;
            }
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

template <class W> QWidget *showWindow()
{
    W *w = forms::get<W>();
    w->showForm();
    QApplication::processEvents();
    return w;
}
} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initApplication(); }

    void everyCaptionFitsItsControl()
    {
        TestDb bank;
        bank.addQuestions(200);
        QStringList problems;
        QStringList walked;
        auto check = [&](QWidget *window) {
            QVERIFY(window && window->isVisible());
            walked << QString::fromLatin1(window->metaObject()->className());
            problems << misfits(window);
        };

        check(showWindow<frmLogin>());
        check(showWindow<frmSignUp>());
        forms::unload<frmSignUp>();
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

        QCOMPARE(walked.size(), 11);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
