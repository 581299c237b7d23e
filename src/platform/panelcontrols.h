// The answer controls of the exam window's panels reached by their element names
// ("name(i)"), whichever panel keeps them, and clearing an option button.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMap>
#include <QRadioButton>
#include <QString>
#include <QWidget>

namespace panelctl {

// The loaded elements of the control array `name` below `root`, by index.
template <class T> QMap<int, T *> elements(const QWidget *root, const QString &name)
{
    QMap<int, T *> out;
    const QString prefix = name + QLatin1Char('(');
    const QList<T *> found = root->findChildren<T *>();
    for (T *w : found) {
        const QString n = w->objectName();
        if (!n.startsWith(prefix) || !n.endsWith(QLatin1Char(')')))
            continue;
        bool ok = false;
        const int index = n.mid(prefix.size(), n.size() - prefix.size() - 1).toInt(&ok);
        if (ok && !out.contains(index))
            out.insert(index, w);
    }
    return out;
}


} // namespace panelctl
