// Control arrays: element 0 is the template; elements loaded later copy its
// parent, place, font, colours and caption, start hidden, and are unloaded again.
// Elements are named "name(index)".
#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace controlarray {
// Copies the look of `from` onto `to` (place, font, colours, caption, enabled, tool tip...).
void copyLook(const QWidget *from, QWidget *to);
QString elementName(const QString &name, int index);
} // namespace controlarray

template <class T> class ControlArray {
public:
    using Factory = std::function<T *(QWidget *parent)>;

    // Creates element 0 with `make` inside `parent`.
    T *init(QWidget *parent, const QString &name, Factory make)
    {
        m_name = name;
        m_make = std::move(make);
        T *first = m_make(parent);
        first->setObjectName(controlarray::elementName(m_name, 0));
        m_items.insert(0, first);
        return first;
    }

    // Element i, or nullptr when it is not loaded.
    T *operator[](int i) const { return m_items.value(i).data(); }
    T *at(int i) const { return m_items.value(i).data(); }
    bool exists(int i) const { return !m_items.value(i).isNull(); }

    // Loads element i as a copy of element 0, hidden. Loading an existing element returns it.
    T *load(int i)
    {
        if (T *existing = at(i))
            return existing;
        T *templ = at(0);
        T *w = m_make(templ->parentWidget());
        controlarray::copyLook(templ, w);
        w->setObjectName(controlarray::elementName(m_name, i));
        w->setVisible(false);
        m_items.insert(i, w);
        return w;
    }

    // Unloads element i (element 0 stays).
    void unload(int i)
    {
        if (i == 0)
            return;
        if (T *w = at(i)) {
            w->hide();
            w->deleteLater();
        }
        m_items.remove(i);
    }

    void unloadAllButFirst()
    {
        const QList<int> keys = m_items.keys();
        for (int i : keys)
            if (i != 0)
                unload(i);
    }

    // Highest loaded index, and the number of loaded elements.
    int ubound() const { return m_items.isEmpty() ? -1 : m_items.lastKey(); }
    int count() const { return int(m_items.size()); }
    QList<int> indexes() const { return m_items.keys(); }
    QString name() const { return m_name; }

private:
    QString m_name;
    Factory m_make;
    QMap<int, QPointer<T>> m_items;
};
