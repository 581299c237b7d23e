// Shared by the benchmarks: the median and a percentile of timings, and the exam start as the candidate makes it.
#pragma once

#include "platform/form.h"
#include "support/gui.h"

#include <QApplication>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace bench {

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The p-th percentile (0..100) of `values`, by the nearest rank.
inline double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype rank = qsizetype(std::ceil(p / 100.0 * double(values.size())));
    return values.at(qBound<qsizetype>(0, rank - 1, values.size() - 1));
}

// Logs in as the default user, picks Exam Mode and the Final Exam, and presses
// Next: the exam window is up with its first question when this returns.
inline QWidget *loginToFinalExam()
{
    Form *login = forms::find("frmLogin");
    testing::click(login, "cmdEnter");
    Form *mode = forms::find("frmMode");
    if (!mode)
        qFatal("the mode window did not open");
    testing::child<QRadioButton>(mode, "optExam")->setChecked(true);
    QRadioButton *final = nullptr;
    for (QRadioButton *option : mode->findChildren<QRadioButton *>())
        if (option->text() == QLatin1String("Final Exam") && option->isVisibleTo(mode))
            final = option;
    if (!final)
        qFatal("no Final Exam option");
    final->setChecked(true);
    testing::click(mode, "cmdNext");
    Form *exam = forms::find("frmExam");
    if (!exam || !exam->isVisible())
        qFatal("the exam window did not open");
    return exam;
}

} // namespace bench
